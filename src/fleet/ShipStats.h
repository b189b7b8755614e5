#pragma once
// A ship type's four stats at a level. Levels of 0 and below give the base values; boundaries reached
// multiply mining speed and capacity by (boundaries + 1).
#include <cstdint>

#include "fleet/LevelBoundaries.h"
#include "fleet/Ship.h"

namespace drift {

class ShipStats {
public:
    static double MiningSpeed(const Ship& ship, int32_t level, const LevelBoundaries& boundaries);
    static double Capacity(const Ship& ship, int32_t level, const LevelBoundaries& boundaries);
    static double FlySpeed(const Ship& ship, int32_t level);
    static double Efficiency(const Ship& ship, int32_t level);
    // Strength in expeditions: the base plus one per boundary reached at the type's own level.
    static int32_t CombatEffect(const Ship& ship, const LevelBoundaries& boundaries);

private:
    // base + base/10 * q + base * q^1.05 / 17.5, times the boundary factor.
    // q is 64-bit so the quarter-levels of the very last level do not overflow.
    static double Grown(double base, int64_t q, int32_t boundariesReached);
};

}  // namespace drift
