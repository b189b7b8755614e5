/*
 * Runs the TestAd component in a scene with scripted video, network and app services, and checks
 * when it can show an advert, how the viewer leaves it and what the caller is told. Build wires
 * one component and lets it open its first video; ShowAd then puts the panel up, Advance plays the
 * two-second clip, and TargetButton or CloseButton ends the showing. Results and mute changes land
 * in vectors on the fixture, so order and repeats are checked as well as values. Settings the
 * component meets while it starts, such as a video that will not prepare, have to be made before
 * Build.
 */
#include "rewards/TestAd.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/VideoPlayer.h"
#include "records/StatTracker.h"

namespace drift {
namespace {

class TestAdTest : public ::testing::Test {
protected:
    // An empty list gives an advert with nothing to play, while the default gives two so that a
    // choice has to be made. The frame count is set before the scene is built because the
    // component opens a video during this set-up, as the first test's count of one shows.
    void Build(std::vector<OrvoAd> ads = {{"https://videos.example/a.mp4", "https://apps.example/a"},
                                          {"https://videos.example/b.mp4", "https://apps.example/b"}}) {
        video().frameCount = 60;  // two seconds at 30 frames a second
        scene.Build([&] {
            StatTracker* stats = scene.CreateObject("Stats")->AddComponent<StatTracker>();
            stats->ids = {"adsWatched"};
            stats->LoadDefault();  // a new game: the statistics count from here
            GameObject* root = scene.CreateObject("HouseAdvert");
            ad = root->AddComponent<TestAd>();
            ad->orvoAds = std::move(ads);
            ad->targetURL = "https://default.example/";
            ad->videoPlayer = root->AddComponent<VideoPlayer>();
            ad->panel = root->CreateChild("Panel");
            ad->closeButton = ad->panel->AddComponent<Button>();
            ad->closeFill = ad->panel->AddComponent<Image>();
            ad->targetButton = ad->panel->CreateChild("Target")->AddComponent<Button>();
            ad->tempMute = [this](bool m) { mutes.push_back(m); };
            ad->panel->SetActive(false);
        });
        scene.Step(0, 0);
    }
    ScriptedVideoSource& video() { return *scene.services().scriptedVideo(); }
    FakeAppBridge& app() { return *scene.services().fakeApp(); }
    double Watched() { return scene.Instance<StatTracker>()->GetStat("adsWatched"); }
    AdCallback Record() {
        return [this](AdResult r) { results.push_back(r); };
    }

    Scene scene;
    TestAd* ad = nullptr;
    std::vector<bool> mutes;
    std::vector<AdResult> results;
};

TEST_F(TestAdTest, PicksOneOfItsVideosAndIsReadyOnceItIsPreparedWithInternet) {
    Build();
    ASSERT_EQ(video().opened.size(), 1u);
    EXPECT_TRUE(video().opened[0] == "https://videos.example/a.mp4" || video().opened[0] == "https://videos.example/b.mp4");
    EXPECT_NE(ad->targetURL, "https://default.example/");
    EXPECT_TRUE(TestAd::Ready());
    // Readiness follows the network at the moment of asking: nothing is rebuilt, yet the answer
    // turns false.
    scene.services().fixedReachability()->value = NetworkReachability::NotReachable;
    EXPECT_FALSE(TestAd::Ready());
}

TEST_F(TestAdTest, NotReadyMeansFailAtOnce) {
    video().prepares = false;
    Build();
    ad->ShowAd(Record());
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Fail});
    EXPECT_FALSE(ad->panel->activeSelf());

    scene.services().fixedReachability()->value = NetworkReachability::NotReachable;
    ad->ShowAd(Record());
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(TestAdTest, WithNoVideosItIsNeverReadyAndKeepsItsDefaultPage) {
    Build({});
    EXPECT_TRUE(video().opened.empty());
    EXPECT_FALSE(ad->AdReady());
    EXPECT_EQ(ad->targetURL, "https://default.example/");
}

TEST_F(TestAdTest, TheButtonsWaitForTheVideoToStopWhileTheFillShowsItsProgress) {
    Build();
    ad->ShowAd(Record());
    EXPECT_TRUE(ad->panel->activeSelf());
    EXPECT_EQ(mutes, std::vector<bool>{true});
    EXPECT_FALSE(ad->closeButton->interactable);
    EXPECT_FALSE(ad->targetButton->interactable);
    scene.Advance(1);
    // One of two seconds gives 0.5; the tolerance of 0.05 is three of the 60 frames.
    EXPECT_NEAR(ad->closeFill->FillAmount(), 0.5f, 0.05f);
    ad->CloseButton();  // as the disabled button: nothing
    ad->TargetButton();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(ad->panel->activeSelf());
    // 1 + 1.2 = 2.2 seconds, just past the end of the clip.
    scene.Advance(1.2);
    EXPECT_TRUE(ad->finished);
    EXPECT_TRUE(ad->closeButton->interactable);
    EXPECT_TRUE(ad->targetButton->interactable);
}

TEST_F(TestAdTest, TheTargetButtonOpensTheAppPageAndPaysOnce) {
    Build();
    // Copied before the showing, because ending it opens another video and the advert's page may
    // change with it.
    const std::string page = ad->targetURL;
    ad->ShowAd(Record());
    scene.Advance(2.5);
    ad->TargetButton();
    ad->TargetButton();  // a second press on a closed panel
    ad->CloseButton();
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Success});
    EXPECT_EQ(app().openedUrls, std::vector<std::string>{page});
    EXPECT_EQ(Watched(), 1);
    EXPECT_FALSE(ad->panel->activeSelf());
    EXPECT_EQ(mutes, (std::vector<bool>{true, false}));
    EXPECT_EQ(video().opened.size(), 2u);  // the next video is being prepared
}

TEST_F(TestAdTest, TheCloseButtonSkips) {
    Build();
    ad->ShowAd(Record());
    scene.Advance(2.5);
    ad->CloseButton();
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Skip});
    EXPECT_EQ(Watched(), 0);
    EXPECT_TRUE(app().openedUrls.empty());
}

TEST_F(TestAdTest, ASecondShowWhileOneIsOnScreenFailsWithoutRestartingIt) {
    Build();
    ad->ShowAd(Record());
    scene.Advance(1);
    std::vector<AdResult> second;
    // The refused caller has its own list, which shows that its Fail goes to it alone and that the
    // first caller's callback is kept for the later Skip.
    ad->ShowAd([&](AdResult r) { second.push_back(r); });
    EXPECT_EQ(second, std::vector<AdResult>{AdResult::Fail});
    EXPECT_FALSE(ad->finished);
    scene.Advance(1.5);
    ad->CloseButton();
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Skip});
}

}  // namespace
}  // namespace drift
