/*
 * Plays sponsor cards on the advert screen over the local reel network, with the advert rig
 * supplying the hub that asks for adverts. A show passes from the hub through the adapter to the
 * network, whose reel the screen displays; the close travels back and arrives a few frames later
 * as a Success or Skip on the rig's callback. The network's clock and the scene's frames have to
 * advance together, which the fixture's Run takes care of. Two tests at the end build their own
 * scene, for a teardown in mid-reel and for a scene without the reel network.
 */
#include "rewards/SponsorReelScreen.h"

#include <gtest/gtest.h>

#include "AdvertRig.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/SponsorReelArt.h"

namespace drift {
namespace {

using test::AdvertRig;
using test::Arrival;

// The network is put in before the services reach a scene, so the fixture can ask for localReels()
// as soon as its rig exists.
std::unique_ptr<Services> ReelServices() {
    auto services = Services::Headless();
    auto reels = std::make_unique<LocalReelNetwork>();
    reels->SetDisplayProblem("");
    services->adverts = std::move(reels);
    return services;
}

SponsorCard Card(const char* art, const char* title) {
    SponsorCard c;
    c.art = art;
    c.title = title;
    c.tagline = "tag";
    c.lines = {"one", "two"};
    return c;
}

// The advert rig over the local reel network, with the advert screen; the reel's clock moves with
// the frames as the window moves it.
class SponsorReelScreenTest : public ::testing::Test {
protected:
    SponsorReelScreenTest() : rig(ReelServices()) {
        reels = rig.scene.services().localReels();
        rig.scene.Build([&] {
            GameObject* root = rig.scene.CreateObject("SponsorReel");
            screen = root->AddComponent<SponsorReelScreen>();
            // Two cards, so a second show can prove that the screen moves on to the next one.
            screen->cards = {Card("scan", "SCAN"), Card("cargo", "CARGO")};
            screen->texts = {"FROM US", "watching", "earned"};
            screen->panel = root->CreateChild("Panel");
            screen->countdown = screen->panel->CreateChild("Countdown")->AddComponent<Text>();
            screen->title = screen->panel->CreateChild("Title")->AddComponent<Text>();
            screen->body = screen->panel->CreateChild("Body")->AddComponent<Text>();
            screen->hint = screen->panel->CreateChild("Hint")->AddComponent<Text>();
            screen->ring = screen->panel->CreateChild("Ring")->AddComponent<Image>();
            screen->progress = screen->panel->CreateChild("Progress")->AddComponent<Image>();
            screen->art = screen->panel->CreateChild("Art")->AddComponent<SponsorReelArt>();
            screen->closeButton = screen->panel->CreateChild("Close")->AddComponent<Button>();
            screen->closeButton->AddListener([this] { screen->CloseReel(); });
            screen->onShowing = [this](bool on) { showing.push_back(on); };
            screen->panel->SetActive(false);
        });
    }
    void Run(double seconds) {
        // Rounds to whole frames, so Run(1.0 / 60) is exactly one. The reel ticks first, so the
        // frame that follows already sees the new reel time.
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
            reels->Tick(1.0 / 60);
            rig.Frames(1);
        }
    }
    // Five seconds cover the adapter's 3 s wait before a load and the load itself. A failed
    // assertion here leaves only this helper; the calling test goes on.
    void ShowReel() {
        Run(5);
        ASSERT_TRUE(AdHub::Ready());
        rig.hub->ShowAd(rig.Callback());
    }

    std::vector<bool> showing;  // before the rig: the screen reports to it until the scene is gone
    AdvertRig rig;
    LocalReelNetwork* reels = nullptr;
    SponsorReelScreen* screen = nullptr;
};

TEST_F(SponsorReelScreenTest, PlaysACardWithItsCountdownAndFullProgressAtTheEnd) {
    EXPECT_TRUE(screen->Attached());
    ShowReel();
    EXPECT_TRUE(screen->Showing());
    EXPECT_TRUE(screen->panel->activeSelf());
    EXPECT_EQ(showing, std::vector<bool>{true});
    EXPECT_EQ(screen->title->text, "SCAN");
    EXPECT_EQ(screen->art->kind, "scan");
    // The reel lasts 15 s: after 5 the countdown reads 10 and a third of the progress is filled.
    // The later 10.1 s take it just past the end.
    Run(5);
    EXPECT_EQ(screen->countdown->text, "10");
    EXPECT_NEAR(screen->progress->FillAmount(), 1.0f / 3, 0.01f);
    EXPECT_EQ(screen->hint->text, "watching");
    EXPECT_EQ(screen->body->PlainText(), "one\ntwo");
    Run(10.1);
    EXPECT_EQ(screen->countdown->text, "");
    EXPECT_EQ(screen->ring->FillAmount(), 1);
    EXPECT_EQ(screen->hint->text, "earned");
    EXPECT_TRUE(screen->Showing());  // it waits for the viewer's close
}

TEST_F(SponsorReelScreenTest, ClosedAfterTheWholeReelItPaysClosedEarlierItSkips) {
    ShowReel();
    Run(15.1);
    ASSERT_TRUE(screen->closeButton->Click());
    EXPECT_FALSE(screen->Showing());
    EXPECT_FALSE(screen->panel->activeSelf());
    EXPECT_EQ(showing, (std::vector<bool>{true, false}));
    // The result arrives a few frames after the close, and 0.2 s gives it twelve.
    Run(0.2);
    ASSERT_EQ(rig.arrivals.size(), 1u);
    EXPECT_EQ(rig.arrivals[0].result, AdResult::Success);
    EXPECT_EQ(rig.AdsWatched(), 1);

    // Emptied so that the count after the second reel speaks for that reel alone.
    rig.arrivals.clear();
    ShowReel();
    EXPECT_EQ(screen->title->text, "CARGO");  // the next card
    // Closing at 8 of 15 s earns no reward, so the watched count stays at 1.
    Run(8);
    screen->closeButton->Click();
    screen->closeButton->Click();  // the panel is gone: nothing more
    Run(0.2);
    ASSERT_EQ(rig.arrivals.size(), 1u);
    EXPECT_EQ(rig.arrivals[0].result, AdResult::Skip);
    EXPECT_EQ(rig.AdsWatched(), 1);
}

TEST_F(SponsorReelScreenTest, TheBackKeyClosesOnlyAReelPlayedToItsEnd) {
    ShowReel();
    Run(3);
    // The key is held for one frame and then released, so the later press counts as a new one.
    rig.scene.input().PressKey(Key::Escape);
    Run(1.0 / 60);
    rig.scene.input().ReleaseKey(Key::Escape);
    EXPECT_TRUE(screen->Showing());
    // Brings the reel to about 16 s, past its end, where the same key does close it.
    Run(13);
    rig.scene.input().PressKey(Key::Escape);
    Run(1.0 / 60);
    rig.scene.input().ReleaseKey(Key::Escape);
    EXPECT_FALSE(screen->Showing());
    Run(0.2);
    ASSERT_EQ(rig.arrivals.size(), 1u);
    EXPECT_EQ(rig.arrivals[0].result, AdResult::Success);
}

TEST_F(SponsorReelScreenTest, WithoutCardsTheNetworkCannotLoad) {
    screen->cards.clear();
    Run(5);
    EXPECT_FALSE(AdHub::Ready());
    // At least one load was tried, so no advert is ready because loading failed and not because
    // nobody asked.
    EXPECT_GE(rig.adapter->LoadsStarted(), 1);
}

TEST_F(SponsorReelScreenTest, AScreenDestroyedMidReelEndsItAsASkip) {
    ShowReel();
    Run(2);
    // The screen pointer dangles from here on, so the remaining checks go through the rig and the
    // hub.
    rig.scene.DestroyImmediate(&screen->gameObject());
    Run(0.2);
    ASSERT_EQ(rig.arrivals.size(), 1u);
    EXPECT_EQ(rig.arrivals[0].result, AdResult::Skip);
    Run(5);
    EXPECT_FALSE(AdHub::Ready());  // no screen left to show the next one
}

TEST_F(SponsorReelScreenTest, AnAdvertGoneWithoutACloseTakesTheScreenDownOnTheNextFrame) {
    ShowReel();
    Run(2);
    // Takes the advert away with no close event. The screen still shows right afterwards and comes
    // down only in the next frame, so it depends on that frame to notice the loss.
    rig.scene.DestroyImmediate(&rig.adapter->gameObject());
    EXPECT_TRUE(screen->Showing());
    Run(1.0 / 60);
    EXPECT_FALSE(screen->Showing());
    EXPECT_FALSE(screen->panel->activeSelf());
    EXPECT_EQ(showing, (std::vector<bool>{true, false}));
}

// A scene torn down whole (no OnDestroy) mid-reel, its services kept for the next scene as a
// restart keeps them: the network is left with no screen and no advert, and says so on its next load.
TEST(SponsorReelScreen, AGameTornDownMidReelLeavesTheNetworkClean) {
    auto scene = std::make_unique<Scene>();
    scene->SetServices(ReelServices());
    LocalReelNetwork* reels = scene->services().localReels();
    scene->Build([&] {
        AdHub* hub = scene->CreateObject("AdHub")->AddComponent<AdHub>();
        hub->mainNetworkAd = scene->CreateObject("GenericAdManager")->AddComponent<GenericAdManager>();
        SponsorReelScreen* screen = scene->CreateObject("SponsorReel")->AddComponent<SponsorReelScreen>();
        screen->cards = {Card("scan", "SCAN")};
        screen->panel = screen->gameObject().CreateChild("Panel");
    });
    // Five seconds of frames, as in ShowReel, with the network ticked by hand because this test
    // has no fixture.
    for (int i = 0; i < 300; ++i) {
        reels->Tick(1.0 / 60);
        scene->Step(1 / 60.f);
    }
    ASSERT_TRUE(AdHub::Ready());
    AdHub::Instance()->ShowAd([](AdResult) {});
    ASSERT_TRUE(reels->Playing());
    // Moving the services hands the network on without destroying it, so the reels pointer stays
    // valid. The scene then gets fresh services, as its old ones have been emptied and it still
    // has to be torn down.
    auto kept = std::make_unique<Services>(std::move(scene->services()));
    scene->SetServices(Services::Headless());
    scene.reset();
    EXPECT_FALSE(reels->Playing());
    // Declared before the advert, whose handler writes to it, so it outlives the advert.
    std::vector<std::string> failures;
    RewardedVideoHandlers h;
    h.failedToLoad = [&](const std::string& e) { failures.push_back(e); };
    auto ad = reels->CreateRewardedAd("unit", h);
    ad->Load({});
    reels->Tick(2);
    EXPECT_EQ(failures, std::vector<std::string>{"no advert screen"});
}

TEST(SponsorReelScreen, WithAnotherNetworkItNeverAttaches) {
    Scene scene;
    // The scene keeps its default services instead of ReelServices, and the screen must still
    // answer both questions without having attached.
    SponsorReelScreen* screen = scene.CreateObject("SponsorReel")->AddComponent<SponsorReelScreen>();
    EXPECT_FALSE(screen->Attached());
    EXPECT_FALSE(screen->Showing());
}

}  // namespace
}  // namespace drift
