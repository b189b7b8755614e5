/*
 * Checks the odds of dice rolls against a slow count that tries every roll. BruteForce supplies
 * the reference; a table of chosen cases compares it with the count, the probability and the shown
 * percent, and a sweep over small fleets compares the counts alone. Two more tests pin down how
 * halves round and in which order the index table steps through the combinations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "expeditions/DiceOdds.h"

namespace drift {
namespace {

// Independent of the engine's count: roll every face of every die by recursion and count the sums.
DiceOdds::Count BruteForce(const std::vector<int32_t>& dice, int32_t target) {
    DiceOdds::Count c;
    // The lambda calls itself through the std::function that holds it, hence the capture by
    // reference. An empty dice list still counts as one roll with sum 0.
    std::function<void(size_t, int64_t)> roll = [&](size_t die, int64_t sum) {
        if (die == dice.size()) {
            ++c.visited;
            if (sum >= target) ++c.successes;
            return;
        }
        // The rolls number the product of the sizes: five dice of 18 make 1,889,568, for each such
        // row of the table.
        for (int32_t face = 1; face <= dice[die]; ++face) roll(die + 1, sum + face);
    };
    roll(0, 0);
    return c;
}

struct Case {
    std::vector<int32_t> dice;
    int32_t target;
    int32_t shown;  // the whole percent the challenge screen shows
};

TEST(DiceOdds, CountAndShownPercentMatchEnumerationOverATable) {
    // A worked row: 1, 2, 3, 4, 5 has 120 rolls, of which 71 reach 10, so 59.17 shows as 59.
    const Case cases[] = {
        {{2, 2}, 3, 75},                    // (1,1) misses; three of four reach 3
        {{2, 2, 2}, 7, 0},                  // highest roll 6: hopeless
        {{2, 2, 2}, 3, 100},                // lowest roll 3: certain
        {{}, 1, 0},                         // no ship: nothing to roll
        {{6}, 6, 17},                       // 1/6 = 16.67
        {{6}, 4, 50},                       // exactly half
        {{3, 3}, 5, 33},                    // 3 of 9
        {{1, 2, 3, 4, 5}, 10, 59},          // every ship of the catalogue's early types
        {{5, 5, 5, 5, 5}, 15, 56},
        {{18, 18, 18, 18, 18}, 45, 60},     // the largest fleet
        {{18, 18, 18, 18, 18}, 91, 0},      // past the highest roll
        {{18, 18, 18, 18, 18}, 5, 100},     // every roll wins
        {{18, 18, 18, 18, 18}, 6, 100},     // all but (1,1,1,1,1): 99.99995 rounds to 100
        {{4, 4}, 8, 6},                     // 1/16 = 6.25
        {{2, 2, 2, 2}, 7, 31},              // 5/16 = 31.25
        {{2, 2, 2}, 6, 12},                 // 1/8 = 12.5: halves to even gives 12
        {{2, 2, 2, 2, 2}, 10, 3},           // 1/32 = 3.125
        {{6, 6}, 7, 58},                    // 21/36
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dice size " << c.dice.size() << " target " << c.target);
        const DiceOdds::Count brute = BruteForce(c.dice, c.target);
        // CountWins is compared only where neither shortcut applies; the sweep below also covers
        // targets out of reach.
        if (!DiceOdds::Hopeless(c.dice, c.target) && !DiceOdds::Certain(c.dice, c.target)) {
            EXPECT_EQ(DiceOdds::CountWins(c.dice, c.target), brute);
        }
        // The comparison is exact, so the float steps and their order matter. This value leans on
        // Hopeless and Certain themselves; the hand-written percent does not.
        const float expected = DiceOdds::Hopeless(c.dice, c.target)  ? 0.0f
                               : DiceOdds::Certain(c.dice, c.target) ? 100.0f
                                                                     : float(brute.successes) / float(brute.visited) * 100.0f;
        EXPECT_EQ(DiceOdds::GetProbability(c.dice, c.target), expected);
        EXPECT_EQ(DiceOdds::ShownPercent(c.dice, c.target), c.shown);
    }
}

TEST(DiceOdds, CountsEveryFleetOfUpToThreeShipsLikeEnumeration) {
    for (int32_t a = 1; a <= 7; ++a)
        for (int32_t b = 1; b <= 7; ++b)
            for (int32_t c = 0; c <= 7; ++c) {
                std::vector<int32_t> dice{a, b};
                // Zero stands for a fleet of two. Pushed as a die it would have no faces, and
                // BruteForce would count no rolls.
                if (c) dice.push_back(c);
                // Runs from below the lowest roll to one past the highest: dice 2 and 3 get
                // targets 0 to 6.
                for (int32_t target = 0; target <= a + b + c + 1; ++target)
                    ASSERT_EQ(DiceOdds::CountWins(dice, target), BruteForce(dice, target))
                        << a << "," << b << "," << c << " target " << target;
            }
}

// The .5 inputs are exact in a float, so they are true ties; the last two are not ties and go to
// the nearest whole number.
TEST(DiceOdds, RoundsHalvesToEven) {
    EXPECT_EQ(DiceOdds::RoundHalfEven(12.5f), 12);
    EXPECT_EQ(DiceOdds::RoundHalfEven(13.5f), 14);
    EXPECT_EQ(DiceOdds::RoundHalfEven(0.5f), 0);
    EXPECT_EQ(DiceOdds::RoundHalfEven(99.5f), 100);
    EXPECT_EQ(DiceOdds::RoundHalfEven(16.6667f), 17);
    EXPECT_EQ(DiceOdds::RoundHalfEven(31.25f), 31);
}

TEST(DiceOdds, OdometerVisitsEveryCombinationOnceFirstDieFastest) {
    // Different sizes, so that a mix-up of the two dice would change the sequence.
    const std::vector<int32_t> dice{2, 3};
    // The start is recorded before the loop, and the step that returns true has already wrapped,
    // so it is not recorded: 2 * 3 = 6 entries.
    std::vector<int32_t> index = DiceOdds::GenerateRollableTable(dice);
    std::vector<std::vector<int32_t>> seen{index};
    while (!DiceOdds::IncrementIndexer(index, dice)) seen.push_back(index);
    const std::vector<std::vector<int32_t>> expected{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(index, (std::vector<int32_t>{0, 0}));  // wrapped round
}

}  // namespace
}  // namespace drift
