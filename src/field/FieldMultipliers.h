#pragma once
// The field-wide multipliers that boosts and the double-income bonus change and that ships, outposts
// and the station read. Kept per scene (Of(scene)) so the game manager owns the values while the
// field works without one; every value starts at 1.
#include "platform/engine/Scene.h"

namespace drift {

struct FieldMultipliers {
    double globalMult = 1;           // nothing changes it
    double boostMultiplier = 1;      // 2 while the double-income bonus runs
    double globalMineSpeedMult = 1;  // ships' mining rate (boost MineSpeed)
    double cargoShipSpeedMult = 1;   // cargo ship travel (boost CargoSpeed)
    double efficiencyMult = 1;       // ships' efficiency (boost Efficiency)

    // Outpost estimates.
    double GlobalMultiplier() const { return globalMult; }
    // Real income: tap gold and cargo deliveries.
    double IncomeMultiplier() const { return globalMult * boostMultiplier; }

    static FieldMultipliers& Of(Scene& scene) { return scene.Statics<FieldMultipliers>(); }
};

}  // namespace drift
