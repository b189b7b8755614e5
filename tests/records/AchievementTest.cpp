/*
 * Checks an achievement's tier arithmetic on plain values, without a scene: lookups past the last
 * tier repeat the last entry, while readiness for another tier ends once all are claimed.
 */
#include <gtest/gtest.h>

#include "records/Achievement.h"

namespace drift {
namespace {

Achievement Sample() {
    Achievement a;
    a.id = "sample";
    a.format = "EARN {0} GOLD";
    a.statID = "goldEarned";
    a.tierRequirements = {10, 100, 1000};
    a.tierRewards = {5, 10, 20};
    return a;
}

TEST(Achievement, TierLookupsClampToTheLastEntry) {
    Achievement a = Sample();
    EXPECT_EQ(a.GetReqAtTier(0), 10);
    EXPECT_EQ(a.GetReqAtTier(2), 1000);
    EXPECT_EQ(a.GetReqAtTier(7), 1000);
    EXPECT_EQ(a.GetRewardAtTier(9), 20);
    EXPECT_EQ(a.GetFormatedTextAtTier(1), "EARN 100 GOLD");
    EXPECT_EQ(a.GetFormatedTextAtTier(5), "EARN 1k GOLD");
    // Rewards clamp by their own length, so one reward beside three requirements still answers for
    // tier 2.
    a.tierRewards = {5};
    EXPECT_EQ(a.GetRewardAtTier(2), 5);
}

TEST(Achievement, EnoughForNextOnlyBelowTheMaximum) {
    Achievement a = Sample();
    a.currentTier = 1;
    EXPECT_EQ(a.GetDescription(), "EARN 100 GOLD");
    EXPECT_EQ(a.GetCurrentRequirement(), 100);
    EXPECT_EQ(a.GetCurrentReward(), 10);
    EXPECT_FALSE(a.GetHasEnoughForNext(99));
    EXPECT_TRUE(a.GetHasEnoughForNext(100));
    a.currentTier = 3;
    EXPECT_TRUE(a.IsMax());
    // The clamped requirement would be 1000, which 1e9 meets, so the maximum has to be ruled out
    // separately.
    EXPECT_FALSE(a.GetHasEnoughForNext(1e9));
}

}  // namespace
}  // namespace drift
