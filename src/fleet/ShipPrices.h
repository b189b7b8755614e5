#pragma once
// Gold prices of a ship type, recomputed from the type's base values on every call.
//   Level series: c(0) = baseCost, c(k+1) = floor(c(k) + c(k)/20); level L -> L+1 costs c(L+1).
//   Copy series:  the price with n copies bought is purchaseCost stepped n times by
//                 p = floor(p + p/3); ship 0's first copy costs kFirstShipPrice.
// Terms and sums come from PriceSeries, which steps only while the floor matters and sums the
// rest as a geometric series, so any count or level answers at once. Past the largest double a
// price is infinite: no gold covers it.
#include <cstdint>

#include "fleet/Ship.h"

namespace drift {

class ShipPrices {
public:
    static constexpr double kFirstShipPrice = 50;

    // c(shipLevel + 1) + ... + c(shipLevel + levelsUp); 0 when levelsUp <= 0.
    static double LevelUpCost(const Ship& ship, int64_t levelsUp);
    // The levels from shipLevel up to level; 0 when level is not above shipLevel.
    static double CostToLevel(const Ship& ship, int64_t level);

    static double CopyPrice(int shipIndex, const Ship& ship, int32_t alreadyPurchased);
    // The next count copies; the next single copy when count <= 0.
    static double CostForCount(int shipIndex, const Ship& ship, int32_t count);
    // The most copies whose summed prices fit in gold; 0 for negative or not-a-number gold.
    static int32_t MaxPurchasable(int shipIndex, const Ship& ship, double gold);
    // Half the prices of the last count copies bought.
    static double Salvage(int shipIndex, const Ship& ship, int32_t count);

    // The highest level whose step costs a finite price (any gold can only buy up to there), and
    // the most copies that can be bought before a copy's price is infinite.
    static int32_t MaxLevel(const Ship& ship);
    static int32_t MaxPurchased(const Ship& ship);

    static double LevelStep(double a);
    static double CopyStep(double p);
};

}  // namespace drift
