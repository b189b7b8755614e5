#include "field/MineralLoad.h"

#include <algorithm>

namespace drift {

double& MineralLoad::Slot(int tier) {
    switch (tier) {
        case 1: return uncommonMinerals;
        case 2: return rareMinerals;
        case 3: return epicMinerals;
        case 4: return legendaryMinerals;
        default: return commonMinerals;
    }
}

void MineralLoad::Reset() {
    commonMinerals = uncommonMinerals = rareMinerals = epicMinerals = legendaryMinerals = 0;
}

void MineralLoad::AddMinerals(double common, double uncommon, double rare, double epic, double legendary) {
    AddMinerals(Amounts{common, uncommon, rare, epic, legendary});
}

void MineralLoad::AddMinerals(const Amounts& amounts) {
    if (Full()) return;
    // Legendary first. The total is ((((common + uncommon) + rare) + epic) + legendary): a tier's
    // growth leaves the sums of the tiers before it as they were, so they are added once.
    const double upToUncommon = commonMinerals + uncommonMinerals;
    const double upToRare = upToUncommon + rareMinerals;
    const double upToEpic = upToRare + epicMinerals;
    legendaryMinerals += amounts[4];
    if (CutAtCapacity(legendaryMinerals, upToEpic + legendaryMinerals)) return;
    epicMinerals += amounts[3];
    if (CutAtCapacity(epicMinerals, upToRare + epicMinerals + legendaryMinerals)) return;
    rareMinerals += amounts[2];
    if (CutAtCapacity(rareMinerals, upToUncommon + rareMinerals + epicMinerals + legendaryMinerals)) return;
    uncommonMinerals += amounts[1];
    if (CutAtCapacity(uncommonMinerals, TotalMinerals())) return;
    commonMinerals += amounts[0];
    CutAtCapacity(commonMinerals, TotalMinerals());
}

bool MineralLoad::CutAtCapacity(double& slot, double total) {
    if (!(total >= maxCapacity)) return false;
    // Set the slot from the others so the hold ends exactly at capacity. Rounding can leave the sum
    // an ulp short, and a hold that never reads as full keeps its ship mining (or its cargo run
    // waiting) forever, so close the gap; a step or two always does.
    slot = maxCapacity - (total - slot);
    for (int step = 0; step < 4 && TotalMinerals() < maxCapacity; ++step) slot += maxCapacity - TotalMinerals();
    return true;
}

void MineralLoad::Remove(const Amounts& amounts) {
    for (int tier = 0; tier < kTierCount; ++tier) {
        double& slot = Slot(tier);
        slot = std::max(0.0, slot - amounts[size_t(tier)]);
    }
}

MineralLoad::Amounts MineralLoad::GetLoad() const {
    return {commonMinerals, uncommonMinerals, rareMinerals, epicMinerals, legendaryMinerals};
}

MineralLoad::Amounts MineralLoad::DetermineComposition() const {
    double total = TotalMinerals();
    Amounts load = GetLoad();
    if (total <= 0) return {};
    for (double& v : load) v /= total;
    return load;
}

MineralLoad::Amounts MineralLoad::GetPercentOfCapacity(double p) const {
    double tons = std::min(p, 1.0) * maxCapacity;
    Amounts share = DetermineComposition();
    for (double& v : share) v *= tons;
    return share;
}

std::array<float, kTierCount> MineralLoad::GetFloatComposition() const {
    std::array<float, kTierCount> out{};
    if (Empty() || maxCapacity <= 0) return out;
    Amounts load = GetLoad();
    for (size_t i = 0; i < size_t(kTierCount); ++i) out[i] = float(load[i] / maxCapacity);
    return out;
}

bool MineralLoad::Overflow(double& by) const {
    double total = TotalMinerals();
    by = total >= maxCapacity ? total - maxCapacity : 0;
    return total >= maxCapacity;
}

}  // namespace drift
