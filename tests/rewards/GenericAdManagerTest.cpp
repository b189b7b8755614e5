#include "rewards/GenericAdManager.h"

#include <gtest/gtest.h>

#include "AdvertRig.h"

namespace drift {
namespace {

using test::AdvertRig;
using test::Arrival;
using Viewer = ScriptedAdNetwork::Viewer;

TEST(GenericAdManager, FirstAdvertLoadsThreeRealSecondsAfterStartAndIsReadyAFrameLater) {
    AdvertRig rig;
    EXPECT_EQ(rig.network().counts().initialisations, 1);
    EXPECT_EQ(rig.network().appId(), rig.scene.services().settings.advertAppId);
    rig.Frames(179);
    EXPECT_EQ(rig.adapter->LoadsStarted(), 0);
    rig.Frames(1);
    EXPECT_EQ(rig.adapter->LoadsStarted(), 1);
    EXPECT_EQ(rig.network().lastAdUnitId(), rig.scene.services().settings.rewardedAdUnitId);
    EXPECT_EQ(rig.adapter->adState, AdState::NotReady);  // the loaded event does its work a frame later
    rig.Frames(1);
    EXPECT_EQ(rig.adapter->adState, AdState::Ready);
    EXPECT_TRUE(GenericAdManager::Ready());
    EXPECT_TRUE(AdHub::Ready());
}

TEST(GenericAdManager, LoadingWaitsOnRealTimeNotGameTime) {
    AdvertRig rig;
    rig.scene.time().timeScale = 0;  // game time stands still
    for (int i = 0; i < 181; ++i) rig.scene.Step(0, 1.0f / 60);
    EXPECT_EQ(rig.adapter->adState, AdState::Ready);
}

// Each order of the viewer's events: the results on the callback, the frames after the close they
// arrive in, and what is counted.
struct OrderCase {
    const char* name;
    Viewer viewer;
    std::vector<std::pair<AdResult, int>> expected;  // result, frames after the close
    double adsWatched;
    int newLoads;
};

class ViewerOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ViewerOrder, DeliversItsResultsOnTheirFrames) {
    const OrderCase& c = GetParam();
    AdvertRig rig;
    ASSERT_TRUE(rig.UntilReady());
    rig.hub->ShowAd(rig.Callback());
    rig.Frames(1);
    EXPECT_EQ(rig.adapter->adState, AdState::Started);
    const int loads = rig.adapter->LoadsStarted();
    const int closedAt = rig.Frame();
    ASSERT_TRUE(rig.network().Play(c.viewer));
    rig.Frames(10);
    std::vector<Arrival> expected;
    for (auto& [result, after] : c.expected) expected.push_back({result, closedAt + after});
    EXPECT_EQ(rig.arrivals, expected);
    EXPECT_EQ(rig.AdsWatched(), c.adsWatched);
    EXPECT_EQ(rig.adapter->LoadsStarted() - loads, c.newLoads);
    EXPECT_EQ(rig.adapter->PendingResults(), 0);
    EXPECT_TRUE(AdHub::Ready());  // the next advert loaded
    EXPECT_EQ(rig.network().LiveAds(), 1 + int(rig.network().counts().shows > 0));  // the shown one is kept a while
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ViewerOrder,
    ::testing::Values(OrderCase{"RewardThenClose", Viewer::WatchToEnd, {{AdResult::Success, 4}}, 1, 1},
                      OrderCase{"CloseThenReward", Viewer::RewardAfterClose, {{AdResult::Skip, 2}, {AdResult::Success, 5}}, 1, 2},
                      OrderCase{"CloseWithoutReward", Viewer::CloseEarly, {{AdResult::Skip, 2}}, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GenericAdManager, StaysStartedOrCompleteAfterACloseUntilTheNextLoadCompletes) {
    AdvertRig rig;
    ASSERT_TRUE(rig.UntilReady());
    rig.network().QueueLoadFailure();  // the load started at the close fails
    rig.hub->ShowAd(rig.Callback());
    rig.Frames(1);
    rig.network().Play(Viewer::CloseEarly);
    EXPECT_FALSE(AdHub::Ready());
    rig.Frames(1);
    EXPECT_EQ(rig.adapter->adState, AdState::NotReady);  // the failure, a frame after it
    rig.Frames(180);
    EXPECT_EQ(rig.network().counts().loads, 3);  // the retry, 3 s after the failure was handled
    EXPECT_FALSE(AdHub::Ready());
    rig.Frames(1);
    EXPECT_TRUE(AdHub::Ready());
}

TEST(GenericAdManager, ShowWhileNotReadyShowsNothingButItsCallbackIsTheOneKept) {
    AdvertRig rig;
    std::vector<AdResult> early;
    rig.hub->ShowAd([&](AdResult r) { early.push_back(r); });
    ASSERT_TRUE(rig.UntilReady());
    rig.Frames(300);
    EXPECT_EQ(rig.network().counts().shows, 0);
    EXPECT_TRUE(early.empty());

    // While one feature's advert plays, another asks: nothing is shown, but the results of the
    // advert on screen now go to the later callback.
    std::vector<AdResult> first, second;
    rig.hub->ShowAd([&](AdResult r) { first.push_back(r); });
    rig.Frames(1);
    rig.hub->ShowAd([&](AdResult r) { second.push_back(r); });
    EXPECT_EQ(rig.network().counts().shows, 1);
    rig.network().Play(Viewer::WatchToEnd);
    rig.Frames(6);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<AdResult>{AdResult::Success});
    EXPECT_TRUE(early.empty());
}

TEST(GenericAdManager, ACloseWithNoCallbackHeldDeliversNothing) {
    AdvertRig rig;
    ASSERT_TRUE(rig.UntilReady());
    rig.adapter->ShowAd(nullptr);
    rig.network().Play(Viewer::WatchToEnd);
    rig.Frames(6);
    EXPECT_EQ(rig.AdsWatched(), 0);  // the close handling runs only with a callback to hand a result
    EXPECT_TRUE(AdHub::Ready());
}

TEST(GenericAdManager, RepeatedLoadFailuresRetryEveryThreeRealSeconds) {
    AdvertRig rig;
    for (int i = 0; i < 4; ++i) rig.network().QueueLoadFailure("No fill");
    std::vector<int> loadFrames;
    for (int f = 0; f < 60 * 16; ++f) {
        const int before = rig.network().counts().loads;
        rig.Frames(1);
        if (rig.network().counts().loads != before) loadFrames.push_back(rig.Frame());
        EXPECT_EQ(AdHub::Ready(), rig.network().counts().loads == 5 && rig.Frame() > loadFrames.back()) << f;
    }
    ASSERT_EQ(loadFrames.size(), 5u);
    EXPECT_EQ(loadFrames[0], 181);  // the start frame is frame 1
    for (size_t i = 1; i < loadFrames.size(); ++i) EXPECT_EQ(loadFrames[i] - loadFrames[i - 1], 181) << i;
}

TEST(GenericAdManager, AFeatureShowingAnotherAdvertFromItsCallbackIsSafe) {
    AdvertRig rig;
    ASSERT_TRUE(rig.UntilReady());
    int calls = 0;
    rig.hub->ShowAd([&](AdResult) {
        ++calls;
        rig.hub->ShowAd(rig.Callback());  // replaces the callback while it runs
    });
    rig.network().Play(Viewer::WatchToEnd);
    rig.Frames(6);
    EXPECT_EQ(calls, 1);
    rig.network().Play(Viewer::WatchToEnd);
    rig.Frames(6);
    ASSERT_EQ(rig.arrivals.size(), 1u);
    EXPECT_EQ(rig.arrivals[0].result, AdResult::Success);
}

TEST(GenericAdManager, WithoutANetworkItSaysSoAndNeverBecomesReady) {
    auto services = Services::Headless();
    services->adverts.reset();
    AdvertRig rig(std::move(services));
    rig.Frames(400);
    EXPECT_FALSE(AdHub::Ready());
    EXPECT_TRUE(rig.scene.log().Contains("No rewarded-video network"));
    rig.hub->ShowAd(rig.Callback());
    rig.Frames(5);
    EXPECT_TRUE(rig.arrivals.empty());
}

}  // namespace
}  // namespace drift
