// The pacing of a new game, played through the real scene and data by a sensible player
// (BalancePlayer). The ranges are loose on purpose: they catch a content edit that breaks the pacing,
// not small shifts. Each run prints its timeline. DRIFT_BALANCE_SEEDS=n plays n fields per test
// instead of the default few, for tuning.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "scene/BalancePlayer.h"
#include "scene/PacingRun.h"

namespace drift::test {
namespace {

std::vector<uint64_t> Seeds(int count) {
    if (const char* n = std::getenv("DRIFT_BALANCE_SEEDS")) count = std::max(1, std::atoi(n));
    std::vector<uint64_t> seeds;
    for (int i = 1; i <= count; ++i) seeds.push_back(uint64_t(i));
    return seeds;
}

auto FirstOutpost = [](const BalanceRun& r) { return r.OutpostAt(0) >= 0; };
auto FirstShip = [](const BalanceRun& r) { return r.firstShip >= 0; };

// At a human 4 to 6 taps a second the first outpost (100 gold) comes within 90 s, first scan
// included, and the first Skiff flies within 150 s of the start. A level-0 tap mines 2 t, so the
// first outpost takes at least some 20 s of tapping.
TEST(Balance, FirstOutpostAndShipComeWithinMinutesAtHumanTapRates) {
    for (uint64_t seed : Seeds(2)) {
        for (double rate : {4.0, 6.0}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << rate << " taps/s");
            BalancePlayer player(seed, rate);
            ASSERT_TRUE(player.PlayUntil(FirstShip, 400));
            std::printf("seed %llu, %.0f taps/s:\n", (unsigned long long)seed, rate);
            player.PrintMilestones();
            const BalanceRun& r = player.Run();
            EXPECT_GT(r.firstScan, 5);
            EXPECT_LT(r.firstScan, 30);
            EXPECT_GE(r.OutpostAt(0), 20);
            EXPECT_LE(r.OutpostAt(0), 90);
            EXPECT_GT(r.firstShip, r.OutpostAt(0));
            EXPECT_LE(r.firstShip, 150);
            if (HasFailure()) player.PrintPurchases();
        }
    }
}

// One outpost with its first ship, nothing else bought: the ship already earns a good share of
// what tapping does, without overtaking it.
TEST(Balance, FirstShipEarnsAUsefulShareOfTapIncome) {
    for (uint64_t seed : Seeds(1)) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        BalancePlayer player(seed, 5);
        player.StopSpendingAfterFirstShip();
        ASSERT_TRUE(player.PlayUntil(FirstShip, 400));
        player.PlayUntil(player.Played() + 30);  // its first trips and cargo run under way
        const auto [taps, cargo] = player.MeasureWithoutSpending(180);
        std::printf("seed %llu, first ship alone: taps %.0f/min, cargo %.0f/min\n", (unsigned long long)seed, taps, cargo);
        // Level-0 taps: 2 t at up to 15% efficiency, five a second.
        EXPECT_GT(taps, 300);
        EXPECT_LT(taps, 1500);
        EXPECT_GE(cargo, 0.15 * taps);
        EXPECT_LE(cargo, 1.0 * taps);
    }
}

// Ten minutes in, buying sensibly, the outposts earn several times what tapping does.
TEST(Balance, OutpostsCarryTheGameByTenMinutes) {
    for (uint64_t seed : Seeds(1)) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        BalancePlayer player(seed, 5);
        player.AlsoResearch();
        std::printf("seed %llu, 5 taps/s:\n", (unsigned long long)seed);
        for (double minute : {1, 2, 3, 5, 7, 10}) {
            player.PlayUntil(minute * 60);
            player.PrintMark();
        }
        const BalanceRun& r = player.Run();
        EXPECT_GT(r.CargoRate(600), 3 * r.TapRate(600));
        EXPECT_GE(r.unlocked[1], 0) << "the second ship type is worth unlocking within ten minutes";
        if (HasFailure()) player.PrintPurchases();
    }
}

// Playing on, income keeps growing and each ship type is worth unlocking before the next: the
// third type comes within 20 minutes, after the second.
TEST(Balance, ShipTypesAreUnlockedInCatalogueOrderAsIncomeGrows) {
    for (uint64_t seed : Seeds(1)) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        BalancePlayer player(seed + 1, 5);
        player.AlsoResearch();
        std::printf("seed %llu, 5 taps/s:\n", (unsigned long long)seed + 1);
        for (double minute : {10, 15, 20}) {
            player.PlayUntil(minute * 60);
            player.PrintMark();
        }
        player.PrintMilestones();
        const BalanceRun& r = player.Run();
        EXPECT_GT(r.CargoRate(1200), 1.5 * r.CargoRate(600));
        EXPECT_GT(r.CargoRate(1200), 5 * r.TapRate(1200));
        ASSERT_GE(r.unlocked[2], 0);
        EXPECT_GT(r.unlocked[2], r.unlocked[1]);
        for (size_t k = 1; k < r.unlocked.size(); ++k) {
            if (r.unlocked[k] < 0) continue;
            EXPECT_GE(r.unlocked[k - 1], 0) << "type " << k << " unlocked while type " << k - 1 << " was not";
            EXPECT_GE(r.unlocked[k], r.unlocked[k - 1]) << "type " << k << " unlocked before type " << k - 1;
        }
        if (HasFailure()) player.PrintPurchases();
    }
}

// A player who also researches keeps growing: the cargo holds and engines lift the ceiling that the
// level-0 cargo run puts on every outpost.
TEST(Balance, ResearchKeepsIncomeGrowing) {
    for (uint64_t seed : Seeds(1)) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        BalancePlayer player(seed, 5);
        player.AlsoResearch();
        std::printf("seed %llu, 5 taps/s, researching:\n", (unsigned long long)seed);
        for (double minute : {5, 10, 20, 30, 45}) {
            player.PlayUntil(minute * 60);
            player.PrintMark();
        }
        const BalanceRun& r = player.Run();
        EXPECT_GT(r.CargoRate(2700), 2 * r.CargoRate(1200));
        EXPECT_GE(r.researched, 10);
        // By 45 minutes every kind of research has been worth two levels, and the records have kept
        // pace: at least half the achievements have a tier waiting.
        std::printf("  research: %s\n", player.ResearchLevels().c_str());
        EXPECT_GE(player.LowestResearchTypeLevel(), 2);
        const auto [claimable, achievements] = player.ClaimableAchievements();
        std::printf("  achievements claimable: %d of %d\n", claimable, achievements);
        EXPECT_GE(achievements, 12);
        EXPECT_GE(2 * claimable, achievements);
        if (HasFailure()) player.PrintPurchases();
    }
}

// The README's Pacing section as it stands: its table rows and its rings line.
std::vector<std::string> ReadmePacing() {
    std::ifstream in(std::string(DRIFT_DATA_DIR) + "/../README.md");
    std::vector<std::string> lines;
    bool inPacing = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#", 0) == 0) inPacing = line == "### Pacing";
        if (!inPacing) continue;
        const bool row = line.size() > 2 && line.rfind("| ", 0) == 0 && std::isdigit((unsigned char)line[2]);
        if (row || line.rfind("New rings open at", 0) == 0) lines.push_back(line);
    }
    return lines;
}

// Gold a second the plain two-hour run earned over the 10 minutes before 60 and 120 minutes, kept by
// the first long test that plays it in this process, so the reward comparison need not play it again.
struct PlainIncome {
    double at60 = 0, at120 = 0;
};
std::optional<PlainIncome>& PlainRunIncome() {
    static std::optional<PlainIncome> income;
    return income;
}

// Two hours of the researching player (a long test: ./test --full runs it). Each DEEP SENSORS level
// opens a ring, and the levels come often enough that a new ring is never more than 25 minutes away,
// the last after 100 minutes; gold a second grows in every half hour and ten times over from 30
// minutes to two hours. The README's Pacing table is this run (tools/balance rewrites it).
TEST(LongBalance, NewRingsAndGrowingIncomeThroughTwoHours) {
    PacingRun run(1);
    run.PlayTo(120);
    const std::vector<double>& rings = run.Player().Run().ringOpened;
    std::printf("%s\n", run.RingLine().c_str());
    ASSERT_FALSE(rings.empty());
    double last = 0;
    for (double t : rings) {
        EXPECT_LE(t - last, 25 * 60) << "no new ring between minute " << last / 60 << " and " << t / 60;
        last = t;
    }
    EXPECT_GT(last, 100 * 60) << "the last new ring opened at minute " << last / 60;

    const double at[] = {run.EarnedAt(30), run.EarnedAt(60), run.EarnedAt(90), run.EarnedAt(120)};
    std::printf("gold/s at 30, 60, 90, 120 min: %.0f, %.0f, %.0f, %.0f\n", at[0], at[1], at[2], at[3]);
    for (int i = 1; i < 4; ++i) EXPECT_GT(at[i], at[i - 1]) << "no growth from minute " << 30 * i << " to " << 30 * (i + 1);
    EXPECT_GE(at[3], 10 * at[0]);

    PlainRunIncome() = PlainIncome{run.EarnedOver(60, 10), run.EarnedOver(120, 10)};

    std::vector<std::string> measured = run.Rows();
    measured.push_back(run.RingLine());
    EXPECT_EQ(ReadmePacing(), measured) << "the README's Pacing table is not this run: run tools/balance and copy its table";
    if (HasFailure()) run.Player().PrintPurchases();
}

// The same player also using every reward (boosts, VIP, augments) earns clearly more at one hour and
// at two than without: the UFO boosts and the double-income bonus alone double cargo income most of
// the time. Each habit worked: the boosts ran, VIP levels were bought, augments were fitted. (Each
// habit alone against the plain run: tools/balance --rewards, the README's table.)
TEST(LongBalance, RewardHabitsRaiseIncomeAtOneAndTwoHours) {
    if (!PlainRunIncome()) {
        PacingRun plain(1);
        plain.PlayTo(120);
        PlainRunIncome() = PlainIncome{plain.EarnedOver(60, 10), plain.EarnedOver(120, 10)};
    }
    const PlainIncome plain = *PlainRunIncome();
    RewardHabits all;
    all.boosts = all.vip = all.augments = true;
    PacingRun run(1, all);
    run.PlayTo(120);
    const RewardCounts& c = run.Player().Rewards();
    const double at60 = run.EarnedOver(60, 10), at120 = run.EarnedOver(120, 10);
    std::printf("gold/s over minutes 51-60, 111-120: plain %.0f, %.0f; every reward %.0f, %.0f\n", plain.at60, plain.at120, at60, at120);
    std::printf("UFO boosts %d, bonuses %d, VIP levels %d, debris %d, achievement tiers %d, augments crafted %d, fitted %d\n",
                c.ufoBoosts, c.bonuses, c.vipLevels, c.debris, c.achievementGems, c.crafted, c.fitted);
    // A UFO every four to six minutes; the bonus runs 30 minutes or more a watch.
    EXPECT_GE(c.ufoBoosts, 15);
    EXPECT_GE(c.bonuses, 3);
    EXPECT_GE(c.vipLevels, 4);
    EXPECT_GT(c.debris, 0);
    EXPECT_GE(c.achievementGems, 5);
    EXPECT_GE(c.fitted, 5);
    EXPECT_GT(at60, 1.5 * plain.at60);
    EXPECT_GT(at120, 1.5 * plain.at120);
    if (HasFailure()) run.Player().PrintPurchases();
}

}  // namespace
}  // namespace drift::test
