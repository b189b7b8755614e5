#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fleet/LevelBoundaries.h"
#include "fleet/ShipPrices.h"

namespace drift {
namespace {

Ship Priced(double baseCost, double purchaseCost, int level = 0, int bought = 0) {
    Ship s;
    s.baseCost = baseCost;
    s.purchaseCost = purchaseCost;
    s.shipLevel = level;
    s.totalPurchased = bought;
    return s;
}

TEST(ShipPrices, LevelCostsStepFromTheBaseWithFloorEachTime) {
    EXPECT_EQ(ShipPrices::LevelUpCost(Priced(100, 1, -1), 1), 100);  // unlock
    EXPECT_EQ(ShipPrices::LevelUpCost(Priced(100, 1, 0), 1), 105);
    EXPECT_EQ(ShipPrices::LevelUpCost(Priced(100, 1, 0), 10), 1299);
    EXPECT_EQ(ShipPrices::LevelUpCost(Priced(100, 1, 5), 1), 132);
    EXPECT_EQ(ShipPrices::LevelUpCost(Priced(100, 1, 5), 0), 0);
    EXPECT_EQ(ShipPrices::CostToLevel(Priced(100, 1, 0), 10), 1299);
    EXPECT_EQ(ShipPrices::CostToLevel(Priced(100, 1, 5), 5), 0);
    EXPECT_EQ(ShipPrices::CostToLevel(Priced(100, 1, 5), 3), 0);
}

TEST(ShipPrices, UnreachableLevelCostsInfinityWithoutWalkingEveryLevel) {
    double cost = ShipPrices::CostToLevel(Priced(100, 1, 999999), LevelBoundaries::kNone);
    EXPECT_TRUE(std::isinf(cost));
}

TEST(ShipPrices, CopyPricesGrowByAThirdAndShipZeroStartsAtFifty) {
    const double other[] = {1000, 1333, 1777, 2369, 3158};
    const double first[] = {50, 1333, 1777, 2369, 3158};
    Ship s = Priced(100, 1000);
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(ShipPrices::CopyPrice(1, s, n), other[n]) << n;
        EXPECT_EQ(ShipPrices::CopyPrice(0, s, n), first[n]) << n;
    }
    EXPECT_EQ(ShipPrices::CopyPrice(1, s, -3), 1000);
}

TEST(ShipPrices, CountSumsTheNextPricesAndSalvageHalvesTheLastOnes) {
    Ship s = Priced(100, 1000, 0, 1);
    EXPECT_EQ(ShipPrices::CostForCount(1, s, 3), 1333 + 1777 + 2369);
    EXPECT_EQ(ShipPrices::CostForCount(1, s, 0), 1333);
    s.totalPurchased = 3;
    EXPECT_EQ(ShipPrices::Salvage(1, s, 2), 1555);
    EXPECT_EQ(ShipPrices::Salvage(1, s, 0), 0);
    EXPECT_EQ(ShipPrices::Salvage(0, s, 3), 0.5 * (1777 + 1333 + 50));
}

TEST(ShipPrices, MostCopiesThatFitTheGold) {
    Ship s = Priced(100, 1000);
    struct Case {
        int index;
        double gold;
        int expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {{1, 999, 0},          {1, 1000, 1},        {1, 2333, 2},        {1, 2332, 1},
                          {0, 50, 1},           {0, 1383, 2},        {0, 1382, 1},        {1, -5, 0},
                          {1, nan, 0},          {1, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ShipPrices::MaxPurchasable(c.index, s, c.gold), c.expected) << c.index << " " << c.gold;
    // The walk agrees with summing prices one by one from the current stock.
    s.totalPurchased = 4;
    int k = ShipPrices::MaxPurchasable(0, s, 1e7);
    EXPECT_LE(ShipPrices::CostForCount(0, s, k), 1e7);
    EXPECT_GT(ShipPrices::CostForCount(0, s, k + 1), 1e7);
}

TEST(ShipPrices, InfiniteGoldStopsAtTheFirstInfinitePrice) {
    Ship s = Priced(100, 1000);
    int k = ShipPrices::MaxPurchasable(1, s, std::numeric_limits<double>::infinity());
    EXPECT_GT(k, 1000);
    EXPECT_TRUE(std::isinf(ShipPrices::CopyPrice(1, s, k)));
}

}  // namespace
}  // namespace drift
