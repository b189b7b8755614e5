/*
 * Checks the ship price arithmetic in two ways. The first tests pin hand-sized prices, sums,
 * refunds and gold limits to literal values. The Reference functions then recompute the same
 * quantities by plain stepping, and a table-driven test compares them with ShipPrices over many
 * stocks and levels. The last test uses the largest integer inputs, which the stepping loops could
 * not cover in reasonable time, so it expects infinity or a cap directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "fleet/LevelBoundaries.h"
#include "fleet/ShipPrices.h"

namespace drift {
namespace {

// Level 0 is an unlocked ship; tests pass -1 for a locked one, whose next level costs baseCost
// itself.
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
    // Ten prices starting at 105: 105, 110, 115, 120, 126, 132, 138, 144, 151, 158. Flooring only
    // once at the end would give 134 instead of 132 for the sixth, because 100 * 1.05^6 is 134.01.
    EXPECT_EQ(ShipPrices::LevelUpCost(Priced(100, 1, 0), 10), 1299);
    EXPECT_EQ(ShipPrices::LevelUpCost(Priced(100, 1, 5), 1), 132);
    EXPECT_EQ(ShipPrices::LevelUpCost(Priced(100, 1, 5), 0), 0);
    EXPECT_EQ(ShipPrices::CostToLevel(Priced(100, 1, 0), 10), 1299);
    // A target at or below the current level costs nothing; it is not a refund.
    EXPECT_EQ(ShipPrices::CostToLevel(Priced(100, 1, 5), 5), 0);
    EXPECT_EQ(ShipPrices::CostToLevel(Priced(100, 1, 5), 3), 0);
}

TEST(ShipPrices, UnreachableLevelCostsInfinityWithoutWalkingEveryLevel) {
    // From base 100 the price leaves the range of a double after roughly 14,500 steps, so at level
    // 999999 even one level is infinite.
    double cost = ShipPrices::CostToLevel(Priced(100, 1, 999999), LevelBoundaries::kNone);
    EXPECT_TRUE(std::isinf(cost));
}

TEST(ShipPrices, CopyPricesGrowByAThirdAndShipZeroStartsAtFifty) {
    const double other[] = {1000, 1333, 1777, 2369, 3158};
    // Only the first copy of ship zero has the fixed price. The second steps from purchaseCost,
    // not from 50, so it is 1333 and not 66.
    const double first[] = {50, 1333, 1777, 2369, 3158};
    Ship s = Priced(100, 1000);
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(ShipPrices::CopyPrice(1, s, n), other[n]) << n;
        EXPECT_EQ(ShipPrices::CopyPrice(0, s, n), first[n]) << n;
    }
    // A negative copy number is priced like the first copy.
    EXPECT_EQ(ShipPrices::CopyPrice(1, s, -3), 1000);
}

TEST(ShipPrices, CountSumsTheNextPricesAndSalvageHalvesTheLastOnes) {
    Ship s = Priced(100, 1000, 0, 1);
    EXPECT_EQ(ShipPrices::CostForCount(1, s, 3), 1333 + 1777 + 2369);
    // A count of zero quotes the next single price, while Salvage with zero returns 0. Callers
    // must not read CostForCount(0) as an empty sum.
    EXPECT_EQ(ShipPrices::CostForCount(1, s, 0), 1333);
    s.totalPurchased = 3;
    // With three owned, the last two were bought at 1333 and 1777, and half of 3110 is 1555.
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
    // The pairs sit on both sides of a sum: 1000 + 1333 = 2333 buys two, one gold less buys one.
    // Negative and NaN gold buy nothing.
    const Case cases[] = {{1, 999, 0},          {1, 1000, 1},        {1, 2333, 2},        {1, 2332, 1},
                          {0, 50, 1},           {0, 1383, 2},        {0, 1382, 1},        {1, -5, 0},
                          {1, nan, 0},          {1, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ShipPrices::MaxPurchasable(c.index, s, c.gold), c.expected) << c.index << " " << c.gold;
    // The walk agrees with summing prices one by one from the current stock.
    s.totalPurchased = 4;
    int k = ShipPrices::MaxPurchasable(0, s, 1e7);
    // Together the two checks prove k is the maximum: k copies fit and one more does not.
    EXPECT_LE(ShipPrices::CostForCount(0, s, k), 1e7);
    EXPECT_GT(ShipPrices::CostForCount(0, s, k + 1), 1e7);
}

TEST(ShipPrices, InfiniteGoldStopsAtTheFirstInfinitePrice) {
    Ship s = Priced(100, 1000);
    // Every sum is within infinite gold, so the gold comparison alone would never end the count.
    // Stock is zero here, so k is also the number of the first copy not bought.
    int k = ShipPrices::MaxPurchasable(1, s, std::numeric_limits<double>::infinity());
    EXPECT_GT(k, 1000);
    EXPECT_TRUE(std::isinf(ShipPrices::CopyPrice(1, s, k)));
    EXPECT_TRUE(std::isfinite(ShipPrices::CopyPrice(1, s, k - 1)));
}

// The prices as the rules state them: every price stepped from the base, summed one at a time.
// The fast forms must agree with these within floating rounding.
double StepLevel(double a) { return std::floor(a + a / 20.0); }
double StepCopy(double p) { return std::floor(p + p / 3.0); }
double ReferenceCopyPrice(int index, const Ship& s, int64_t n) {
    if (n <= 0) return index == 0 ? 50 : s.purchaseCost;
    double p = s.purchaseCost;
    // Infinity stays infinite under further steps, so the loop can stop there.
    for (int64_t i = 0; i < n && std::isfinite(p); ++i) p = StepCopy(p);
    return p;
}
double ReferenceCostForCount(int index, const Ship& s, int64_t count) {
    if (count <= 0) return ReferenceCopyPrice(index, s, s.totalPurchased);
    double sum = 0;
    for (int64_t k = 0; k < count && std::isfinite(sum); ++k) sum += ReferenceCopyPrice(index, s, s.totalPurchased + k);
    return sum;
}
double ReferenceLevelUpCost(const Ship& s, int64_t levelsUp) {
    double a = s.baseCost;
    // Runs shipLevel + 1 times: not at all for -1, leaving baseCost as the unlock price, and six
    // times for level 5, which takes 100 to 132.
    for (int64_t level = 0; level <= s.shipLevel; ++level) a = StepLevel(a);
    double sum = 0;
    for (int64_t k = 0; k < levelsUp && std::isfinite(sum); ++k) {
        sum += a;
        a = StepLevel(a);
    }
    return sum;
}
int64_t ReferenceMaxPurchasable(int index, const Ship& s, double gold) {
    double sum = 0;
    for (int64_t k = 0;; ++k) {
        sum += ReferenceCopyPrice(index, s, s.totalPurchased + k);
        // Written as a negated comparison so that NaN gold returns 0. This is the only exit, so
        // callers need finite gold and prices that are not zero.
        if (!(sum <= gold)) return k;
    }
}

void ExpectNear(double fast, double reference, const std::string& what) {
    // Infinity minus infinity is NaN, which no tolerance accepts, so infinite results are compared
    // for equality.
    if (std::isinf(reference)) {
        EXPECT_EQ(fast, reference) << what;
        return;
    }
    EXPECT_NEAR(fast, reference, std::fabs(reference) * 1e-12) << what;
}

// A table of catalogue-like types at many stocks and levels: each price and sum equals the
// one-at-a-time sum, exactly while the prices are whole numbers a double holds, and within
// rounding once they are past 2^52 (where the floor no longer changes anything).
TEST(ShipPrices, FastSumsEqualThePriceByPriceSums) {
    // 3 and 20 are the smallest whole prices that grow under their rules: a copy price of 2 floors
    // back to 2, and a level price of 19 floors back to 19.
    const Ship types[] = {Priced(25, 60), Priced(250, 200), Priced(9000, 3200), Priced(12000000, 850000),
                          Priced(20, 3), Priced(100, 1000)};
    // With purchaseCost 1000 the price is about 1e8 at 40 copies and above 1e19 at 130, so the
    // stocks fall on both sides of 2^52.
    const int64_t bought[] = {0, 1, 2, 7, 40, 130, 400};
    const int64_t counts[] = {0, 1, 2, 3, 10, 57, 130, 300};
    const int64_t levels[] = {-1, 0, 1, 8, 99, 640, 720, 5000};
    const int64_t levelsUp[] = {0, 1, 10, 100, 1000, 4000};
    for (const Ship& type : types) {
        for (int index : {0, 1}) {
            for (int64_t n : bought) {
                Ship s = type;
                s.totalPurchased = int32_t(n);
                const std::string at = "base " + std::to_string(s.purchaseCost) + " ship " + std::to_string(index) +
                                       " bought " + std::to_string(n);
                ExpectNear(ShipPrices::CopyPrice(index, s, int32_t(n)), ReferenceCopyPrice(index, s, n), at);
                for (int64_t c : counts) {
                    const double reference = ReferenceCostForCount(index, s, c);
                    const double fast = ShipPrices::CostForCount(index, s, int32_t(c));
                    ExpectNear(fast, reference, at + " count " + std::to_string(c));
                    // The bound is 2^53. Below it the whole-number sums are exact, and the
                    // relative tolerance alone would let an error of up to about 9000 pass.
                    if (reference < 9007199254740992.0) {
                        EXPECT_EQ(fast, reference) << at << " count " << c;
                    }
                }
                // Counts must match exactly, with no tolerance. 49 and 50 straddle the fixed first
                // price of ship zero.
                for (double gold : {0.0, 49.0, 50.0, 1e3, 123456.0, 1e9, 1e20, 1e60})
                    EXPECT_EQ(ShipPrices::MaxPurchasable(index, s, gold), ReferenceMaxPurchasable(index, s, gold))
                        << at << " gold " << gold;
            }
        }
        // Level prices do not depend on the ship index, so this loop stands outside the index
        // loop.
        for (int64_t level : levels) {
            Ship s = type;
            s.shipLevel = int32_t(level);
            for (int64_t up : levelsUp) {
                const double reference = ReferenceLevelUpCost(s, up);
                const double fast = ShipPrices::LevelUpCost(s, up);
                const std::string at = "base " + std::to_string(s.baseCost) + " level " + std::to_string(level) +
                                       " up " + std::to_string(up);
                ExpectNear(fast, reference, at);
                if (reference < 9007199254740992.0) {
                    EXPECT_EQ(fast, reference) << at;
                }
            }
        }
    }
}

// Counts as large as the console accepts answer at once: the sums are infinite long before.
TEST(ShipPrices, LargestCountsAndStocksAnswerWithoutStepping) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    Ship s = Priced(25, 60);
    EXPECT_TRUE(std::isinf(ShipPrices::CostForCount(0, s, kMax)));
    EXPECT_TRUE(std::isinf(ShipPrices::CopyPrice(1, s, kMax)));
    EXPECT_TRUE(std::isinf(ShipPrices::LevelUpCost(s, std::numeric_limits<int64_t>::max())));
    s.totalPurchased = kMax;
    // The price at this stock is already infinite, so one copy costs infinity and no finite gold
    // buys any.
    EXPECT_TRUE(std::isinf(ShipPrices::CostForCount(1, s, 1)));
    EXPECT_EQ(ShipPrices::MaxPurchasable(1, s, 1e300), 0);
    EXPECT_TRUE(std::isinf(ShipPrices::Salvage(1, s, kMax)));
    s.shipLevel = kMax;
    EXPECT_TRUE(std::isinf(ShipPrices::LevelUpCost(s, 1)));
    // Free copies (a catalogue without prices, as tests build them) are counted, not walked.
    Ship free = Priced(0, 0);
    // A zero price steps to zero, so gold never runs out and the answer is capped at the largest
    // int32_t. Index 1 matters, since ship zero would charge 50 for its first copy.
    EXPECT_EQ(ShipPrices::MaxPurchasable(1, free, 10), kMax);
    EXPECT_EQ(ShipPrices::CostForCount(1, free, kMax), 0);
}

}  // namespace
}  // namespace drift
