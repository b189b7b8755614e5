#include "scene/AdvertsBuilder.h"

#include <gtest/gtest.h>

#include "field/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "rewards/AdHub.h"
#include "rewards/SponsorReelScreen.h"
#include "rewards/TestAd.h"
#include "scene/MainScene.h"
#include "ui/UIManager.h"
#include "ui/UIScreen.h"

namespace drift {
namespace {

Button& ButtonAt(Scene& scene, const char* path) {
    GameObject* o = scene.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->GetComponent<Button>();
}

TEST(AdvertsBuilder, TheHubHoldsEveryAdapterAndTheAdvertsCoverEverything) {
    Scene scene;
    BuildMainScene(scene);
    scene.Step(1 / 60.f);
    AdHub* hub = AdHub::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_NE(hub->mainNetworkAd, nullptr);
    EXPECT_NE(hub->secondNetworkAd, nullptr);
    EXPECT_NE(hub->thirdNetworkAd, nullptr);
    EXPECT_NE(hub->orvoAd, nullptr);
    EXPECT_TRUE(hub->adSettings.ShowMainNetwork());
    // The last canvas is drawn on top and takes presses first.
    const GameObject& last = *scene.Roots().back();
    EXPECT_EQ(last.name(), "AdvertCanvas");
    EXPECT_NE(last.GetComponent<RectTransform>(), nullptr);
    EXPECT_FALSE(scene.Find("AdvertCanvas/SponsorReel/Panel")->activeSelf());
    EXPECT_FALSE(scene.Find("AdvertCanvas/HouseAdvert/Panel")->activeSelf());
    // The game's house advert list is empty: it is never ready.
    EXPECT_FALSE(TestAd::Ready());
    // The headless network is the scripted one: the reel screen stays unattached.
    EXPECT_FALSE(scene.FindObjectOfType<SponsorReelScreen>()->Attached());
}

// The developer's path on the desktop: the developer window's test button plays a sponsor reel over
// the game, which holds the back key until it closes; closed after its end, the test says Success.
TEST(AdvertsBuilder, TheDeveloperWindowsTestAdvertPlaysTheSponsorReel) {
    Scene scene;
    auto services = Services::Headless();
    auto network = std::make_unique<LocalReelNetwork>();
    LocalReelNetwork* reels = network.get();
    reels->SetDisplayProblem("");
    services->adverts = std::move(network);
    scene.SetServices(std::move(services));
    BuildMainScene(scene);
    auto run = [&](double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
            reels->Tick(1.0 / 60);
            scene.Step(1 / 60.f);
        }
    };
    run(5);
    SponsorReelScreen* screen = scene.FindObjectOfType<SponsorReelScreen>();
    ASSERT_TRUE(screen->Attached());
    ASSERT_TRUE(AdHub::Ready());

    GameManager::Instance()->Settings().developerWindow->Open();
    run(1);
    ASSERT_TRUE(ButtonAt(scene, "Canvas/Screens/DeveloperWindow/AdTest/TestAdvertButton").Click());
    EXPECT_TRUE(scene.Find("AdvertCanvas/SponsorReel/Panel")->activeInHierarchy());
    EXPECT_TRUE(UIManager::Instance()->BlockBack());
    run(15.5);
    ASSERT_TRUE(ButtonAt(scene, "AdvertCanvas/SponsorReel/Panel/CloseButton").Click());
    run(0.2);
    EXPECT_FALSE(screen->Showing());
    EXPECT_FALSE(UIManager::Instance()->BlockBack());
    EXPECT_EQ(scene.Find("Canvas/Screens/DeveloperWindow/AdTest/ResultText")->GetComponent<Text>()->text, "Success!");
}

}  // namespace
}  // namespace drift
