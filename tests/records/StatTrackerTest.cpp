/*
 * Exercises the table of named statistics: which names it accepts, how it follows the currency
 * ledger, and how it saves and loads one tag per name. The names come from the ids list, and
 * changes count only after LoadDefault or Load. Values that are not numbers load as 0 and are
 * logged without harming their neighbours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/CurrencyController.h"
#include "core/SaveDictionary.h"
#include "platform/engine/Scene.h"
#include "records/StatTracker.h"

namespace drift {
namespace {

struct StatFixture {
    Scene scene;
    StatTracker* stats = nullptr;
    CurrencyController* ledger = nullptr;
    // "goldEarned" is listed twice, so the four names have to give three statistics.
    explicit StatFixture(std::vector<std::string> ids = {"goldEarned", "goldSpent", "taps", "goldEarned"}) {
        scene.Build([&] {
            GameObject* m = scene.CreateObject("Managers");
            ledger = m->AddComponent<CurrencyController>();
            // The ledger is marked as loaded by hand, since no save is read for it here.
            ledger->wasLoaded = true;
            stats = m->AddComponent<StatTracker>();
            stats->ids = std::move(ids);
        });
    }
};

TEST(StatTracker, KeepsOnlyListedStatisticsOnceLoaded) {
    StatFixture f;
    f.stats->IncrementStat("taps", 3);  // before the load: ignored
    EXPECT_EQ(f.stats->GetStat("taps"), 0);
    EXPECT_TRUE(f.stats->statData.empty());
    f.stats->LoadDefault();
    f.stats->SetStat("goldEarned", 90);
    f.stats->IncrementStat("goldSpent", 20);
    f.stats->IncrementStat("goldSpent", 5);
    // A name outside the list is ignored by both calls. GetStat still answers 0 for it, so HasStat
    // is what tells an unknown name from a listed one that stands at zero.
    f.stats->SetStat("unknown", 7);
    f.stats->IncrementStat("unknown", 7);
    EXPECT_EQ(f.stats->GetStat("goldEarned"), 90);
    EXPECT_EQ(f.stats->GetStat("goldSpent"), 25);
    EXPECT_EQ(f.stats->GetStat("unknown"), 0);
    EXPECT_FALSE(f.stats->HasStat("unknown"));
    EXPECT_EQ(f.stats->statData.size(), 3u);
}

TEST(StatTracker, FollowsTheLedgersGainsAndPayments) {
    StatFixture f;
    f.stats->LoadDefault();
    // The test does not touch the tracker itself: it follows the ledger's changes. Gains add up to
    // 100 + 50 = 150, and the payment of -30 is counted as 30 spent without lowering what was
    // earned.
    f.ledger->AddCurrency(100, CurrencyType::Gold, false);
    f.ledger->AddCurrency(-30, CurrencyType::Gold, false);
    f.ledger->AddCurrency(50, CurrencyType::Gold, false);
    EXPECT_EQ(f.stats->GetStat("goldEarned"), 150);
    EXPECT_EQ(f.stats->GetStat("goldSpent"), 30);
}

TEST(StatTracker, SavesOneTagPerStatisticAndLoadsThemBack) {
    StatFixture f;
    f.stats->LoadDefault();
    f.stats->SetStat("goldEarned", 1.5e20);
    f.stats->IncrementStat("taps", 42);
    SaveDictionary saved;
    f.stats->Save(saved);
    // All three statistics are written, including "goldSpent", which was not changed and still
    // stands at 0.
    ASSERT_EQ(saved.Size(), 3u);
    SaveData data;
    for (const auto& [tag, value] : saved.Entries()) data.Set(tag, value);
    EXPECT_TRUE(data.HasTag("stat_taps"));

    // A second scene with its own tracker, so the values can only have come from the saved data.
    StatFixture g;
    g.stats->Load(SaveDataWrapper(data));
    EXPECT_EQ(g.stats->GetStat("goldEarned"), 1.5e20);
    EXPECT_EQ(g.stats->GetStat("taps"), 42);
    EXPECT_EQ(g.stats->GetStat("goldSpent"), 0);
}

TEST(StatTracker, NeverLoadedWritesNothing) {
    StatFixture f;
    SaveDictionary saved;
    // Saving before a load leaves the dictionary empty instead of writing zeros for statistics
    // that were not read yet.
    f.stats->Save(saved);
    EXPECT_EQ(saved.Size(), 0u);
}

// A statistic that is not a number is read as 0 with a log line naming its tag; the others load.
TEST(StatTracker, StatisticThatIsNotANumberLoadsAsZeroAndIsReported) {
    struct Case {
        const char* what;
        SaveValue value;
        // Also serves as the mark of a damaged value: the last check expects a report exactly when
        // this is 0, so a healthy case in the table needs a value other than 0.
        double expected;
    };
    const Case cases[] = {
        {"text", SaveValue(std::string("lots")), 0},
        {"NaN", SaveValue(std::nan("")), 0},
        {"true or false", SaveValue(true), 0},
        {"a whole number is a number", SaveValue(int32_t(7)), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StatFixture f;
        SaveData data;
        // The tested value sits between two healthy statistics, which have to load whatever
        // happens to it.
        data.Set("stat_taps", c.value);
        data.Set("stat_goldEarned", 500.0);
        data.Set("stat_goldSpent", 20.0);
        // Remembers where the log stood, so only lines written by this load are searched.
        const size_t logBefore = f.scene.log().Lines().size();
        f.stats->Load(SaveDataWrapper(data));
        EXPECT_EQ(f.stats->GetStat("taps"), c.expected);
        // A damaged statistic keeps its place at 0; it is not removed from the table.
        EXPECT_TRUE(f.stats->HasStat("taps"));
        EXPECT_EQ(f.stats->GetStat("goldEarned"), 500);
        EXPECT_EQ(f.stats->GetStat("goldSpent"), 20);
        const auto& lines = f.scene.log().Lines();
        bool reported = false;
        for (size_t i = logBefore; i < lines.size(); ++i)
            if (lines[i].text.find("stat_taps") != std::string::npos) reported = true;
        EXPECT_EQ(reported, c.expected == 0) << "a damaged statistic is reported, a good one is not";
    }
}

}  // namespace
}  // namespace drift
