#include "platform/services/LocalReelNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drift {
namespace {

// Stands in for the advert screen. A non-empty problem makes loads fail with that text, and the
// seconds are cut to a whole number so that a 15 second reel reads "begin 15".
struct Presenter : IReelPresenter {
    std::string problem;
    std::vector<std::string> calls;
    std::string ReelProblem() const override { return problem; }
    void BeginReel(float seconds) override { calls.push_back("begin " + std::to_string(int(seconds))); }
    void EndReel() override { calls.push_back("end"); }
};

class LocalReelNetworkTest : public ::testing::Test {
protected:
    // The handlers capture the fixture, which works because the adverts are locals of the test
    // bodies and are gone before the fixture is.
    std::unique_ptr<IRewardedVideoAd> MakeAd() {
        RewardedVideoHandlers h;
        h.loaded = [this] { events.push_back("loaded"); };
        h.failedToLoad = [this](const std::string& e) { events.push_back("failed: " + e); };
        h.opening = [this] { events.push_back("opening"); };
        h.userEarnedReward = [this] { events.push_back("reward"); };
        h.closed = [this] { events.push_back("closed"); };
        return network.CreateRewardedAd("unit", std::move(h));
    }
    void Ticks(double seconds, double step = 0.1) {
        // The small tolerance absorbs rounding in the running sum. Ten additions of 0.1 come to
        // just under 1, which would otherwise earn an eleventh tick.
        for (double t = 0; t < seconds - 1e-9; t += step) network.Tick(step);
    }
    // A loaded advert on a network with a window and a presenter.
    std::unique_ptr<IRewardedVideoAd> Loaded() {
        network.SetDisplayProblem("");
        network.AttachPresenter(&presenter);
        auto ad = MakeAd();
        ad->Load({});
        Ticks(2);
        return ad;
    }

    // Reels last 15 seconds and loads take 1.5; the tick counts in the tests are chosen around
    // these two numbers.
    LocalReelNetwork network{15, 1.5f};
    Presenter presenter;
    std::vector<std::string> events;
};

TEST_F(LocalReelNetworkTest, ALoadTakesItsTimeThenSucceedsWithAWindowAndAScreen) {
    network.SetDisplayProblem("");
    network.AttachPresenter(&presenter);
    auto ad = MakeAd();
    ad->Load({});
    Ticks(1.4);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(network.PendingLoads(), 1);
    // Takes the total from 1.4 to 1.6 seconds, past the 1.5 the load needs.
    Ticks(0.2);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ad->IsLoaded());
}

// What a load ends in, by what is missing.
struct LoadCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    std::string display;
    // False leaves the network with no presenter at all, which is a different failure from a
    // presenter that reports a problem.
    bool presenter;
    std::string presenterProblem;
    std::string expected;
};

class ReelLoad : public LocalReelNetworkTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ReelLoad, FailsNamingWhatIsMissing) {
    const LoadCase& c = GetParam();
    network.SetDisplayProblem(c.display);
    presenter.problem = c.presenterProblem;
    if (c.presenter) network.AttachPresenter(&presenter);
    auto ad = MakeAd();
    ad->Load({});
    Ticks(2);
    EXPECT_EQ(events, std::vector<std::string>{c.expected});
    EXPECT_FALSE(ad->IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(Missing, ReelLoad,
                         ::testing::Values(LoadCase{"NoWindow", "no window", true, "", "failed: no window"},
                                           LoadCase{"NoScreen", "", false, "", "failed: no advert screen"},
                                           LoadCase{"ScreenCannotShow", "", true, "no sponsor cards", "failed: no sponsor cards"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalReelNetworkTest, ThereIsNoWindowUntilTheProgramSaysSo) {
    EXPECT_EQ(network.DisplayProblem(), "no window");
}

TEST_F(LocalReelNetworkTest, PlayedToTheEndTheCloseEarnsTheRewardFirst) {
    auto ad = Loaded();
    events.clear();
    ad->Show();
    EXPECT_EQ(events, std::vector<std::string>{"opening"});
    EXPECT_EQ(presenter.calls, std::vector<std::string>{"begin 15"});
    // Stops one tick short of 15 seconds. The next two ticks would make 15.1, which shows that the
    // elapsed time is clamped to the reel's length.
    Ticks(14.9);
    EXPECT_FALSE(network.PlayedToEnd());
    Ticks(0.2);
    EXPECT_TRUE(network.PlayedToEnd());
    EXPECT_DOUBLE_EQ(network.Elapsed(), 15);  // held at the end
    network.Close();
    // The reward is not sent when the reel reaches its end but when it is closed, and it comes
    // before the closed event.
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "reward", "closed"}));
    EXPECT_EQ(presenter.calls, (std::vector<std::string>{"begin 15", "end"}));
    EXPECT_FALSE(network.Playing());
    network.Close();  // nothing on screen any more
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(LocalReelNetworkTest, ClosedEarlyItOnlyCloses) {
    auto ad = Loaded();
    events.clear();
    ad->Show();
    Ticks(7);
    network.Close();
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
}

TEST_F(LocalReelNetworkTest, AnAdvertShowsOnceAndNotBeforeItIsLoaded) {
    network.SetDisplayProblem("");
    network.AttachPresenter(&presenter);
    auto ad = MakeAd();
    // Showing before a load is ignored and does not spoil the advert, which still loads and shows
    // below.
    ad->Show();
    EXPECT_TRUE(presenter.calls.empty());
    ad->Load({});
    Ticks(2);
    ad->Show();
    // The second call must not begin another reel, so the presenter still has a single call.
    ad->Show();
    EXPECT_EQ(presenter.calls.size(), 1u);
}

TEST_F(LocalReelNetworkTest, ADestroyedAdvertStopsItsReelAndCallsNothingMore) {
    auto ad = Loaded();
    ad->Show();
    events.clear();
    ad.reset();
    EXPECT_FALSE(network.Playing());
    EXPECT_EQ(presenter.calls, std::vector<std::string>{"begin 15"});  // the presenter sees it by itself
    // Closing and ticking past a full reel would reach the destroyed advert's handlers if the
    // network still held on to it.
    network.Close();
    Ticks(20);
    EXPECT_TRUE(events.empty());
}

TEST_F(LocalReelNetworkTest, TheScreenGoingAwayClosesTheReel) {
    auto ad = Loaded();
    ad->Show();
    events.clear();
    network.DetachPresenter(&presenter);
    // No reward comes first, because the reel had not played to its end.
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    EXPECT_FALSE(network.Playing());
}

TEST_F(LocalReelNetworkTest, TheWholeGameGoingAwayLetsGoQuietly) {
    auto ad = Loaded();
    ad->Show();
    events.clear();
    // Passing false drops the reel without the closed event. The advert itself stays usable, but
    // its next load fails because the presenter is gone.
    network.DetachPresenter(&presenter, false);
    EXPECT_TRUE(events.empty());
    ad->Load({});
    Ticks(2);
    EXPECT_EQ(events, std::vector<std::string>{"failed: no advert screen"});
}

TEST_F(LocalReelNetworkTest, AHandlerMayReplaceItsOwnAdvert) {
    network.SetDisplayProblem("");
    network.AttachPresenter(&presenter);
    std::unique_ptr<IRewardedVideoAd> ad;
    int loads = 0;
    RewardedVideoHandlers h;
    h.loaded = [&] { ++loads; };
    // This destroys the advert while its own handler is running, so the network must not touch the
    // advert after the call returns. The reward handler is left unset, and closing a finished reel
    // has to cope with that too.
    h.closed = [&] { ad.reset(); };  // the game drops the old advert at its close
    ad = network.CreateRewardedAd("unit", h);
    ad->Load({});
    Ticks(2);
    ad->Show();
    Ticks(16);
    network.Close();
    EXPECT_EQ(ad, nullptr);
    EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace drift
