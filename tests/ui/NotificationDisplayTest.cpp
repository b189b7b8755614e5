#include <gtest/gtest.h>

#include "core/PlayerNotice.h"
#include "core/SaveManager.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Text.h"
#include "scene/MainScene.h"
#include "ui/NotificationDisplay.h"

namespace drift {
namespace {

TEST(NotificationDisplay, NewMessageReplacesTheOldAndRestartsItsTime) {
    Scene scene;
    GameObject* line = scene.CreateObject("Message");
    NotificationDisplay* display = line->AddComponent<NotificationDisplay>();
    display->displayText = line->AddComponent<Text>();
    EXPECT_EQ(NotificationDisplay::Instance(), display);
    display->Display("UFO SIGHTED!");
    display->timeRemaining = 1;
    display->Display("RESEARCH COMPLETE!");
    EXPECT_EQ(display->displayText->text, "RESEARCH COMPLETE!");
    EXPECT_EQ(display->lastText(), "RESEARCH COMPLETE!");
    EXPECT_EQ(display->timeRemaining, 4.5f);
}

TEST(NotificationDisplay, ShowsThePlayerNoticesOfTheSceneWhileEnabled) {
    Scene scene;
    GameObject* line = scene.CreateObject("Message");
    NotificationDisplay* display = line->AddComponent<NotificationDisplay>();
    display->displayText = line->AddComponent<Text>();
    PlayerNotice::Raise(scene, "Your progress cannot be saved right now.");
    EXPECT_EQ(display->displayText->text, "Your progress cannot be saved right now.");
    line->SetActive(false);
    PlayerNotice::Raise(scene, "unheard");
    line->SetActive(true);
    EXPECT_EQ(display->lastText(), "Your progress cannot be saved right now.");
    PlayerNotice::Raise(scene, "heard again");
    EXPECT_EQ(display->lastText(), "heard again");
}

// The whole way: the main scene starts on a save that cannot be read, loads its backup, and the
// message line says so in the game's own words (data/saves.json).
TEST(NotificationDisplay, TheMainScenesMessageLineTellsOfARestoredSave) {
    Scene scene;
    MemorySaveStore& store = *scene.services().memoryStore();
    store.unreadable["Drift1/saveData.txt"] = "cut short";
    SaveData backup;
    backup.Set("gold", 321.0);
    store.Files()["Drift1/saveData.txt.bak"] = backup;
    BuildMainScene(scene);
    scene.Step(1 / 60.f);
    const std::string expected = SaveManager::Instance()->notices.restoredFromBackup;
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(NotificationDisplay::Instance()->lastText(), expected);
    EXPECT_EQ(scene.Find("Canvas/Notification/Text")->GetComponent<Text>()->text, expected);
    EXPECT_EQ(SaveManager::Instance()->loadedFrom(), "Drift1/saveData.txt.bak");
}

}  // namespace
}  // namespace drift
