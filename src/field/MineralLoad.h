#pragma once
// A five-tier mineral hold (a ship's or an outpost's). Filling keeps the rarest minerals: what does not
// fit is dropped, commonest first. Arrays are indexed by Tier.
#include <array>

#include "core/Tier.h"

namespace drift {

class MineralLoad {
public:
    using Amounts = TierAmounts;

    explicit MineralLoad(double capacity = 0) : maxCapacity(capacity) {}

    double maxCapacity = 0;
    double commonMinerals = 0, uncommonMinerals = 0, rareMinerals = 0, epicMinerals = 0, legendaryMinerals = 0;

    double TotalMinerals() const {
        return commonMinerals + uncommonMinerals + rareMinerals + epicMinerals + legendaryMinerals;
    }
    bool Full() const { return maxCapacity <= TotalMinerals(); }
    bool Empty() const { return TotalMinerals() <= 0; }

    void SetCapacity(double capacity) { maxCapacity = capacity; }
    void Reset();

    // Adds legendary first, then epic ... common; the tier that reaches the capacity is cut so the hold
    // is exactly full, and the rest is lost. A full hold takes nothing.
    void AddMinerals(double common, double uncommon, double rare, double epic, double legendary);
    void AddMinerals(const Amounts& amounts);
    // Subtracts per tier, never below 0.
    void Remove(const Amounts& amounts);

    Amounts GetLoad() const;
    // Each tier's share of the total; all 0 when empty.
    Amounts DetermineComposition() const;
    // min(p, 1) x capacity tons, split by the current composition.
    Amounts GetPercentOfCapacity(double p) const;
    // Each tier / capacity; all 0 when empty.
    std::array<float, kTierCount> GetFloatComposition() const;
    // Whether total >= capacity; by = total - capacity then, else 0.
    bool Overflow(double& by) const;

private:
    double& Slot(int tier);
    // After `slot` grew: whether the hold has reached its capacity (total is the hold's total now); if
    // so the slot is cut so that the hold is exactly full.
    bool CutAtCapacity(double& slot, double total);
};

}  // namespace drift
