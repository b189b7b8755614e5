#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"
#include "scene/MainScene.h"
#include "tutorial/TutorialManager.h"

namespace drift {
namespace {

bool Active(Scene& scene, const char* path) {
    GameObject* o = scene.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->activeSelf();
}

// A player's new game starts with the tutorial: the interface groups are hidden and the features that
// wait for the tutorial's end wait (the expedition alert never comes). A test scene (the headless
// fakes' setting) starts past it, with the whole interface and the alert on its clock.
TEST(TutorialScene, ANewGameStartsWithTheTutorialAndItsFeaturesWait) {
    for (bool tutorial : {true, false}) {
        Scene scene;
        scene.services().settings.newGameTutorial = tutorial;
        BuildMainScene(scene);
        scene.Step(1 / 60.f);
        TutorialManager* t = TutorialManager::Instance();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->TutorialCompleted(), !tutorial);
        EXPECT_EQ(t->currentStage, tutorial ? 0 : 100);
        for (const char* path : {"Canvas/HUD/UpgradesButton", "Canvas/HUD/ShopButton", "Canvas/HUD/ResearchButton",
                                 "Canvas/HUD/GalaxyButton", "Canvas/HUD/VaultButton", "Canvas/HUD/GemShopButton",
                                 "WorldCanvas/StationPanel/TapButton"})
            EXPECT_EQ(Active(scene, path), !tutorial) << path << (tutorial ? " with" : " without") << " the tutorial";
        // The scan panels are the tutorial's first step: they show either way.
        EXPECT_TRUE(Active(scene, "WorldCanvas/ScanPanels/ScanPanel1/Content/ScanButton"));
        scene.Advance(200);
        EXPECT_EQ(Active(scene, "Canvas/HUD/ExpeditionAlert"), !tutorial);
    }
}

}  // namespace
}  // namespace drift
