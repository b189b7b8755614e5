/*
 * Derives a type's stats from its base values and a level. Each stat counts quarter-levels with
 * its own offset, so single level-ups raise them in turn: level 1 mining speed, 2 fly speed, 3
 * capacity, 4 efficiency, 5 mining speed again.
 */
#include "fleet/ShipStats.h"

#include <cmath>

namespace drift {

// Base 100 with q = 1 and no boundary reached gives 100 + 10 + 5.71 = 115.71; one boundary reached
// doubles that.
double ShipStats::Grown(double base, int64_t q, int32_t boundariesReached) {
    double qd = double(q);
    return (base + base / 10.0 * qd + base * std::pow(qd, 1.05) / 17.5) * double(boundariesReached + 1);
}

double ShipStats::MiningSpeed(const Ship& ship, int32_t level, const LevelBoundaries& boundaries) {
    if (level <= 0) return ship.miningSpeed;
    return Grown(ship.miningSpeed, (int64_t(level) + 3) / 4, boundaries.Reached(level));
}

double ShipStats::Capacity(const Ship& ship, int32_t level, const LevelBoundaries& boundaries) {
    if (level <= 0) return ship.capacity;
    return Grown(ship.capacity, (int64_t(level) + 1) / 4, boundaries.Reached(level));
}

double ShipStats::FlySpeed(const Ship& ship, int32_t level) {
    if (level <= 0) return ship.flySpeed;
    return ship.flySpeed + ship.flySpeed / 50.0 * double((int64_t(level) + 2) / 4);
}

double ShipStats::Efficiency(const Ship& ship, int32_t level) {
    if (level <= 0) return ship.efficiency;
    return ship.efficiency + ship.efficiency / 20.0 * double(level / 4);
}

int32_t ShipStats::CombatEffect(const Ship& ship, const LevelBoundaries& boundaries) {
    return ship.baseCombatEffect + boundaries.Reached(ship.shipLevel);
}

}  // namespace drift
