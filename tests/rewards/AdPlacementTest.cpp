/*
 * Tests the offer of a reward for watching an advert: Offer refuses while none is ready, and
 * otherwise shows one and waits for its result. A success first sends the WatchAd event and then
 * grants the reward.
 */
#include "rewards/AdPlacement.h"

#include <gtest/gtest.h>

#include "AdvertRig.h"

namespace drift {
namespace {

using test::AdvertRig;
using Viewer = ScriptedAdNetwork::Viewer;

TEST(AdPlacement, NamesEveryPlacementOfTheGame) {
    EXPECT_EQ(AdPlacement::kAll.size(), 5u);
    for (const char* p : {"UFOBoost", "DoubleBonus", "DoubleOffline", "HurryResearch", "VaultClaim10"})
        EXPECT_TRUE(AdPlacement::IsPlacement(p)) << p;
    // Names are compared with their case, so a placement in small letters is unknown.
    EXPECT_FALSE(AdPlacement::IsPlacement("ufoboost"));
}

TEST(AdPlacement, NothingIsAskedForWhileNoAdvertIsReady) {
    AdvertRig rig;
    int grants = 0;
    EXPECT_FALSE(AdPlacement::Offer(AdPlacement::kUFOBoost, [&] { ++grants; }));
    EXPECT_FALSE(rig.adapter->resultCallback);  // the hub was not asked
    ASSERT_TRUE(rig.UntilReady());
    // The refused offer is not remembered: an advert becoming ready later does not show it or
    // grant anything.
    EXPECT_EQ(rig.network().counts().shows, 0);
    EXPECT_EQ(grants, 0);
}

// Each order the viewer can take: the reward is granted once, after WatchAd is sent, only when the
// advert was watched; a skip grants and reports nothing.
struct OfferCase {
    // Also becomes the end of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    Viewer viewer;
    int grants;
};

class OfferOrder : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferOrder, GrantsOnlyOnSuccessAfterReportingIt) {
    AdvertRig rig;
    ASSERT_TRUE(rig.UntilReady());
    int grants = 0;
    size_t sentAtGrant = 0;
    ASSERT_TRUE(AdPlacement::Offer(AdPlacement::kHurryResearch, [&] {
        ++grants;
        // Notes how many events were out at the moment of the reward. A value of 1 proves the
        // order, which the final count alone could not.
        sentAtGrant = rig.sent().events.size();
    }));
    rig.network().Play(GetParam().viewer);
    // Gives the result a few frames to arrive through the game loop, including a reward that comes
    // after the close.
    rig.Frames(10);
    EXPECT_EQ(grants, GetParam().grants);
    ASSERT_EQ(rig.sent().events.size(), size_t(GetParam().grants));
    if (grants == 0) return;
    EXPECT_EQ(sentAtGrant, 1u);  // reported before the reward
    EXPECT_EQ(rig.sent().events[0].name, "WatchAd");
    EXPECT_EQ(rig.sent().events[0].parameters, (std::vector<AnalyticsParameter>{{"AdType", std::string("HurryResearch")}}));
}

INSTANTIATE_TEST_SUITE_P(Orders, OfferOrder,
                         ::testing::Values(OfferCase{"Watched", Viewer::WatchToEnd, 1},
                                           OfferCase{"RewardAfterClose", Viewer::RewardAfterClose, 1},
                                           OfferCase{"ClosedEarly", Viewer::CloseEarly, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drift
