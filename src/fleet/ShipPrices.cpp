#include "fleet/ShipPrices.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fleet/PriceSeries.h"

namespace drift {

namespace {
constexpr double kLevelDivisor = 20;
constexpr double kCopyDivisor = 3;
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

PriceSeries LevelSeries(const Ship& ship) { return PriceSeries(ship.baseCost, kLevelDivisor); }
// The price with n >= 1 copies bought is term n of this series.
PriceSeries CopySeries(const Ship& ship) { return PriceSeries(ship.purchaseCost, kCopyDivisor); }

double FirstCopyPrice(int shipIndex, const Ship& ship) {
    return shipIndex == 0 ? ShipPrices::kFirstShipPrice : ship.purchaseCost;
}

// Copy prices n = from, from + 1, ...: those with n <= 0 are the first price, the others follow the
// copy series from term 1. Splits `count` copies into the first-price ones and the rest.
struct CopyRun {
    int64_t atFirstPrice;  // copies at the first price
    int64_t firstInSeries; // series index of the first of the others
    int64_t inSeries;      // how many others
};
CopyRun SplitCopies(int64_t from, int64_t count) {
    const int64_t head = from <= 0 ? std::min(count, 1 - from) : 0;
    return {head, std::max<int64_t>(from, 1), count - head};
}
}  // namespace

double ShipPrices::LevelStep(double a) { return std::floor(a + a / kLevelDivisor); }
double ShipPrices::CopyStep(double p) { return std::floor(p + p / kCopyDivisor); }

double ShipPrices::LevelUpCost(const Ship& ship, int64_t levelsUp) {
    if (levelsUp <= 0) return 0;
    // Going from level L to L + 1 costs term L + 1; a locked type's unlock is term 0.
    return LevelSeries(ship).Sum(std::max<int64_t>(0, int64_t(ship.shipLevel) + 1), levelsUp);
}

double ShipPrices::CostToLevel(const Ship& ship, int64_t level) {
    if (level <= ship.shipLevel) return 0;
    return LevelUpCost(ship, level - ship.shipLevel);
}

double ShipPrices::CopyPrice(int shipIndex, const Ship& ship, int32_t alreadyPurchased) {
    if (alreadyPurchased <= 0) return FirstCopyPrice(shipIndex, ship);
    return CopySeries(ship).Term(alreadyPurchased);
}

double ShipPrices::CostForCount(int shipIndex, const Ship& ship, int32_t count) {
    if (count <= 0) return CopyPrice(shipIndex, ship, ship.totalPurchased);
    const CopyRun run = SplitCopies(ship.totalPurchased, count);
    double sum = double(run.atFirstPrice) * FirstCopyPrice(shipIndex, ship);
    if (run.inSeries > 0) sum += CopySeries(ship).Sum(run.firstInSeries, run.inSeries);
    return sum;
}

int32_t ShipPrices::MaxPurchasable(int shipIndex, const Ship& ship, double gold) {
    if (std::isnan(gold) || gold < 0) return 0;
    const int64_t from = ship.totalPurchased;
    const CopyRun all = SplitCopies(from, kIntMax);
    // First the copies at the first price, as many as the gold covers.
    const double first = FirstCopyPrice(shipIndex, ship);
    if (all.atFirstPrice > 0) {
        const double affordable = first > 0 ? std::floor(gold / first) : double(kIntMax);
        if (affordable < double(all.atFirstPrice)) return int32_t(std::max(0.0, affordable));
        gold -= double(all.atFirstPrice) * first;
    }
    const int64_t more = CopySeries(ship).MostWithin(all.firstInSeries, gold, all.inSeries);
    return int32_t(all.atFirstPrice + more);
}

double ShipPrices::Salvage(int shipIndex, const Ship& ship, int32_t count) {
    if (count <= 0) return 0;
    // The last `count` copies bought: prices n = bought - count ... bought - 1.
    const CopyRun run = SplitCopies(int64_t(ship.totalPurchased) - count, count);
    double sum = double(run.atFirstPrice) * FirstCopyPrice(shipIndex, ship);
    if (run.inSeries > 0) sum += CopySeries(ship).Sum(run.firstInSeries, run.inSeries);
    return sum / 2.0;
}

int32_t ShipPrices::MaxLevel(const Ship& ship) {
    // Level L is reached by paying term L; the first infinite term is one past the last reachable level.
    return int32_t(LevelSeries(ship).FirstInfinite(kIntMax) - 1);
}

int32_t ShipPrices::MaxPurchased(const Ship& ship) {
    // Copy n + 1 costs term n (n >= 1) of the copy series; the first copy costs a finite first price.
    const int64_t firstInfinite = CopySeries(ship).FirstInfinite(kIntMax);
    return int32_t(std::max<int64_t>(firstInfinite, 1));
}

}  // namespace drift
