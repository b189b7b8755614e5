#include "fleet/ShipPrices.h"

#include <cmath>
#include <limits>

namespace drift {

double ShipPrices::LevelStep(double a) { return std::floor(a + a / 20.0); }
double ShipPrices::CopyStep(double p) { return std::floor(p + p / 3.0); }

double ShipPrices::LevelUpCost(const Ship& ship, int64_t levelsUp) {
    double a = ship.baseCost;
    for (int64_t level = 0; level <= ship.shipLevel && std::isfinite(a); ++level) a = LevelStep(a);
    double sum = 0;
    for (int64_t k = 0; k < levelsUp; ++k) {
        sum += a;
        if (!std::isfinite(sum)) break;  // every further term is infinite too
        a = LevelStep(a);
    }
    return sum;
}

double ShipPrices::CostToLevel(const Ship& ship, int64_t level) {
    if (level <= ship.shipLevel) return 0;
    return LevelUpCost(ship, level - ship.shipLevel);
}

double ShipPrices::CopyPrice(int shipIndex, const Ship& ship, int32_t alreadyPurchased) {
    if (alreadyPurchased <= 0) return shipIndex == 0 ? kFirstShipPrice : ship.purchaseCost;
    double p = ship.purchaseCost;
    for (int32_t i = 0; i < alreadyPurchased && std::isfinite(p); ++i) p = CopyStep(p);
    return p;
}

double ShipPrices::CostForCount(int shipIndex, const Ship& ship, int32_t count) {
    if (count <= 0) return CopyPrice(shipIndex, ship, ship.totalPurchased);
    double sum = 0;
    for (int32_t k = 0; k < count; ++k) sum += CopyPrice(shipIndex, ship, ship.totalPurchased + k);
    return sum;
}

int32_t ShipPrices::MaxPurchasable(int shipIndex, const Ship& ship, double gold) {
    if (std::isnan(gold) || gold < 0) return 0;
    // Walks the series once instead of recomputing each price from the start.
    int32_t n = ship.totalPurchased;
    double price = CopyPrice(shipIndex, ship, n);
    double sum = 0;
    int32_t k = 0;
    while (k < std::numeric_limits<int32_t>::max() && std::isfinite(price)) {
        sum += price;
        if (sum > gold) break;
        ++k;
        ++n;
        // Copy 1 steps from purchaseCost, not from ship 0's fixed first price.
        if (n <= 0) price = CopyPrice(shipIndex, ship, n);
        else price = CopyStep(n == 1 ? ship.purchaseCost : price);
    }
    return k;
}

double ShipPrices::Salvage(int shipIndex, const Ship& ship, int32_t count) {
    if (count <= 0) return 0;
    double sum = 0;
    for (int32_t k = 1; k <= count; ++k) sum += CopyPrice(shipIndex, ship, ship.totalPurchased - k);
    return sum / 2.0;
}

}  // namespace drift
