/*
 * Tests an advert network whose outcomes are chosen by the test: queued messages decide which
 * loads fail, and a viewer type decides what follows a show. Loads and plays report their events
 * before the call returns, so no ticking is needed and the event list can be compared at once. The
 * last two tests cover lifetime, with an advert destroyed by its own handler and one that outlives
 * its network.
 */
#include "platform/services/ScriptedAdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drift {
namespace {

class ScriptedAdNetworkTest : public ::testing::Test {
protected:
    std::unique_ptr<IRewardedVideoAd> MakeAd() {
        RewardedVideoHandlers h;
        h.loaded = [this] { events.push_back("loaded"); };
        h.failedToLoad = [this](const std::string& e) { events.push_back("failed: " + e); };
        h.opening = [this] { events.push_back("opening"); };
        h.userEarnedReward = [this] { events.push_back("reward"); };
        h.closed = [this] { events.push_back("closed"); };
        return network.CreateRewardedAd("unit", std::move(h));
    }
    ScriptedAdNetwork network;
    std::vector<std::string> events;
};

TEST_F(ScriptedAdNetworkTest, QueuedFailuresFailOneLoadEachInOrder) {
    network.QueueLoadFailure("No fill");
    network.QueueLoadFailure("Timeout");
    auto ad = MakeAd();
    // The first two loads use up the queued failures and the third finds the queue empty, so it
    // succeeds. The same advert may load again after a failure.
    for (int i = 0; i < 3; ++i) ad->Load({});
    EXPECT_EQ(events, (std::vector<std::string>{"failed: No fill", "failed: Timeout", "loaded"}));
    // Counts attempts, so the two failed loads are included in the three.
    EXPECT_EQ(network.counts().loads, 3);
    EXPECT_EQ(network.counts().failedLoads, 2);
    EXPECT_EQ(network.QueuedFailures(), 0u);
}

// What each viewer does, in the order the network reports it.
TEST_F(ScriptedAdNetworkTest, EachViewerPlaysItsOrder) {
    const std::pair<ScriptedAdNetwork::Viewer, std::vector<std::string>> cases[] = {
        {ScriptedAdNetwork::Viewer::WatchToEnd, {"opening", "reward", "closed"}},
        {ScriptedAdNetwork::Viewer::CloseEarly, {"opening", "closed"}},
        {ScriptedAdNetwork::Viewer::RewardAfterClose, {"opening", "closed", "reward"}},
    };
    for (const auto& [viewer, expected] : cases) {
        // Each viewer needs a new advert, because one that has been shown is no longer loaded.
        auto ad = MakeAd();
        ad->Load({});
        // Drops the "loaded" event, leaving only what the show and the viewer cause.
        events.clear();
        EXPECT_FALSE(network.Play(viewer));  // nothing on screen yet
        ad->Show();
        EXPECT_TRUE(network.AdvertOnScreen());
        EXPECT_TRUE(network.Play(viewer));
        EXPECT_EQ(events, expected);
        EXPECT_FALSE(network.AdvertOnScreen());
        EXPECT_FALSE(ad->IsLoaded());  // shown once
    }
}

TEST_F(ScriptedAdNetworkTest, AnAdvertDestroyedByItsCloseHandlerSendsNothingMore) {
    std::unique_ptr<IRewardedVideoAd> ad;
    std::vector<std::string> seen;
    RewardedVideoHandlers h;
    h.closed = [&] {
        seen.push_back("closed");
        ad.reset();
    };
    h.userEarnedReward = [&] { seen.push_back("reward"); };
    ad = network.CreateRewardedAd("unit", h);
    ad->Load({});
    ad->Show();
    // This viewer is used because its reward comes after the close, so there is still an event to
    // suppress once the handler has destroyed the advert.
    network.Play(ScriptedAdNetwork::Viewer::RewardAfterClose);
    EXPECT_EQ(seen, std::vector<std::string>{"closed"});
    EXPECT_EQ(network.LiveAds(), 0);
}

TEST_F(ScriptedAdNetworkTest, AdvertsMayOutliveTheirNetwork) {
    auto owned = std::make_unique<ScriptedAdNetwork>();
    auto ad = owned->CreateRewardedAd("unit", {});
    ad->Load({});
    ad->Show();
    // The network goes while its advert is still on screen. There is nothing to compare
    // afterwards: the test passes if destroying the advert does not reach back into the network.
    owned.reset();
    ad.reset();
}

}  // namespace
}  // namespace drift
