/*
 * Checks ship stats by level against worked values. Each stat climbs one step every four levels,
 * from staggered starts: mining at 1, fly at 2, capacity at 3, efficiency at 4. Mining and
 * capacity are also multiplied by a factor that grows at level boundaries; fly and efficiency are
 * not.
 */
#include <gtest/gtest.h>

#include "fleet/ShipStats.h"

namespace drift {
namespace {

Ship TenEverywhere() {
    Ship s;
    s.miningSpeed = s.capacity = s.flySpeed = s.efficiency = 10;
    return s;
}

struct StatCase {
    const char* stat;
    int level;
    double expected;
};

// Any name but the first three falls through to Efficiency, so another stat needs its own line.
double StatAt(const Ship& s, const std::string& stat, int level) {
    LevelBoundaries b;
    if (stat == "mining") return ShipStats::MiningSpeed(s, level, b);
    if (stat == "capacity") return ShipStats::Capacity(s, level, b);
    if (stat == "fly") return ShipStats::FlySpeed(s, level);
    return ShipStats::Efficiency(s, level);
}

TEST(ShipStats, StatsFollowTheirQuarterLevelStepsAndBoundaryFactor) {
    // Mining at 9 is on step (9 + 3) / 4 = 3, giving 10 + 3 + 10 * 3^1.05 / 17.5 = 14.811, doubled
    // by the boundary reached there; capacity is still on step 2.
    const StatCase cases[] = {
        {"mining", -1, 10},       {"mining", 0, 10},         {"mining", 1, 11.5714},  {"mining", 4, 11.5714},
        {"mining", 5, 13.1832},   {"mining", 8, 13.1832},    {"mining", 9, 29.6222},  {"mining", 49, 94.3352},
        {"capacity", 1, 10},      {"capacity", 2, 10},       {"capacity", 3, 11.5714}, {"capacity", 9, 26.3663},
        {"fly", 1, 10},           {"fly", 2, 10.2},          {"fly", 10, 10.6},       {"fly", 9, 10.4},
        {"efficiency", 3, 10},    {"efficiency", 4, 10.5},   {"efficiency", 8, 11},   {"efficiency", 49, 16},
    };
    Ship s = TenEverywhere();
    for (const auto& c : cases)
        EXPECT_NEAR(StatAt(s, c.stat, c.level), c.expected, 5e-5) << c.stat << " at level " << c.level;
}

TEST(ShipStats, HighestLevelDoesNotOverflow) {
    Ship s = TenEverywhere();
    LevelBoundaries b;
    // Widened before adding 3, so the sum cannot wrap an int.
    double q = double((int64_t(LevelBoundaries::kNone) + 3) / 4);
    double expected = (10 + q + 10 * std::pow(q, 1.05) / 17.5) * 13;
    EXPECT_DOUBLE_EQ(ShipStats::MiningSpeed(s, LevelBoundaries::kNone, b), expected);
    EXPECT_GT(ShipStats::FlySpeed(s, LevelBoundaries::kNone), 10);
}

TEST(ShipStats, CombatEffectGainsOnePerBoundaryReached) {
    LevelBoundaries b;
    Ship s;
    s.baseCombatEffect = 2;
    // The pairs sit on both sides of the boundaries at 9 and 49.
    const std::pair<int, int> cases[] = {{-1, 2}, {0, 2}, {8, 2}, {9, 3}, {48, 3}, {49, 4}};
    for (auto [level, effect] : cases) {
        s.shipLevel = level;
        EXPECT_EQ(ShipStats::CombatEffect(s, b), effect) << "level " << level;
    }
}

}  // namespace
}  // namespace drift
