#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "records/StatTracker.h"

namespace drift {
namespace {

TEST(StatTracker, KeepsOnlyListedStatistics) {
    Scene scene;
    StatTracker* stats = nullptr;
    scene.Build([&] {
        stats = scene.CreateObject("Stats")->AddComponent<StatTracker>();
        stats->ids = {"goldEarned", "goldSpent", "goldEarned"};
    });
    stats->SetStat("goldEarned", 90);
    stats->IncrementStat("goldSpent", 20);
    stats->IncrementStat("goldSpent", 5);
    stats->SetStat("unknown", 7);
    stats->IncrementStat("unknown", 7);
    EXPECT_EQ(stats->GetStat("goldEarned"), 90);
    EXPECT_EQ(stats->GetStat("goldSpent"), 25);
    EXPECT_EQ(stats->GetStat("unknown"), 0);
    EXPECT_FALSE(stats->HasStat("unknown"));
    EXPECT_EQ(stats->statData.size(), 2u);
}

}  // namespace
}  // namespace drift
