/*
 * Checks the message line: what it shows, for how long, with which sound, and that notices raised
 * elsewhere reach it. The first tests use the small MessageLine rig and move time by hand to read
 * the text's alpha. The later ones raise notices, at first in a bare scene, then in the main
 * scene, and compare the wording. A new message replaces the one on show and sets its time again,
 * so there is no queue to wait for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <functional>
#include <limits>

#include "core/CurrencyController.h"
#include "core/PlayerNotice.h"
#include "field/GameManager.h"
#include "core/SaveManager.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Text.h"
#include "scene/MainScene.h"
#include "support/GameSounds.h"
#include "ui/AudioManager.h"
#include "ui/NotificationDisplay.h"

namespace drift {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct MessageLine {
    Scene scene;
    NotificationDisplay* display = nullptr;
    MessageLine() {
        scene.Build([&] {
            test::UseGameSounds(*scene.CreateObject("Audio")->AddComponent<AudioManager>());
            GameObject* line = scene.CreateObject("Message");
            display = line->AddComponent<NotificationDisplay>();
            display->displayText = line->AddComponent<Text>();
        });
        scene.Step(kFrame);
    }
    float Alpha() const { return display->displayText->color.a; }
    const std::vector<AudioPlay>& Plays() { return scene.services().recordingAudio()->plays; }
};

TEST(NotificationDisplay, NewMessageReplacesTheOldAndRestartsItsTime) {
    MessageLine f;
    EXPECT_EQ(NotificationDisplay::Instance(), f.display);
    f.display->Display("UFO SIGHTED!");
    f.scene.Advance(2);
    f.display->Display("RESEARCH COMPLETE!");
    EXPECT_EQ(f.display->displayText->text, "RESEARCH COMPLETE!");
    EXPECT_EQ(f.display->lastText(), "RESEARCH COMPLETE!");
    EXPECT_EQ(f.display->timeRemaining, 4.5f);
    f.scene.Advance(4.3);  // 6.3 s after the first message, still within the second's 4.5 s
    EXPECT_EQ(f.Alpha(), 1);
}

// Each message plays "Radar" at 0.75 (it used to be silent), fades in over half a second, stays 4.5 s
// and fades out over one.
TEST(NotificationDisplay, MessageSoundsFadesInStaysAndFadesOut) {
    MessageLine f;
    EXPECT_EQ(f.Alpha(), 0);  // nothing on show
    f.display->Display("UFO SIGHTED!");
    ASSERT_EQ(f.Plays().size(), 1u);
    EXPECT_EQ(f.Plays()[0].key, "Radar");
    EXPECT_FLOAT_EQ(f.Plays()[0].volume, 0.75f);
    f.scene.Advance(0.25);
    // 0.25 s into a fade of 0.5 s is half way; the tolerance leaves room for a step of 1/60 s,
    // worth about 0.033 of alpha.
    EXPECT_NEAR(f.Alpha(), 0.5f, 0.05f);
    f.scene.Advance(0.3);
    EXPECT_EQ(f.Alpha(), 1);
    f.scene.Advance(4);  // 4.55 s: the stay is over, the fade out begins
    // 0.25 + 0.3 + 4 = 4.55 s, which is 0.05 s into a fade of one second, so alpha is near 0.95.
    EXPECT_LT(f.Alpha(), 1);
    EXPECT_GT(f.Alpha(), 0.8f);
    f.scene.Advance(1);
    EXPECT_EQ(f.Alpha(), 0);
    // Fading changes the alpha alone; the old text stays in the widget.
    EXPECT_EQ(f.display->displayText->text, "UFO SIGHTED!");
}

TEST(NotificationDisplay, ShowsThePlayerNoticesOfTheSceneWhileEnabled) {
    Scene scene;
    GameObject* line = scene.CreateObject("Message");
    NotificationDisplay* display = line->AddComponent<NotificationDisplay>();
    display->displayText = line->AddComponent<Text>();
    // No frame has been stepped yet, so the line has to be listening as soon as its component is
    // active, not from its first frame on.
    PlayerNotice::Raise(scene, "Your progress cannot be saved right now.");
    EXPECT_EQ(display->displayText->text, "Your progress cannot be saved right now.");
    line->SetActive(false);
    // Raised while the line is inactive: it is neither shown nor kept for later, so the first
    // notice is still the last text after the line is active again.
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
    // The unreadable save and its backup have to be in place before the scene is built, because
    // loading happens while it starts.
    store.unreadable["Drift1/saveData.txt"] = "cut short";
    SaveData backup;
    backup.Set("gold", 321.0);
    store.Files()["Drift1/saveData.txt.bak"] = backup;
    BuildMainScene(scene);
    scene.Step(1 / 60.f);
    const std::string expected = SaveManager::Instance()->notices.restoredFromBackup;
    // Without this, a missing notice text would match an empty message line.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(NotificationDisplay::Instance()->lastText(), expected);
    EXPECT_EQ(scene.Find("Canvas/Notification/Text")->GetComponent<Text>()->text, expected);
    EXPECT_EQ(SaveManager::Instance()->loadedFrom(), "Drift1/saveData.txt.bak");
}

// Every text the game's features raise reaches the main scene's message line word for word.
TEST(NotificationDisplay, TheGamesFeaturesSpeakThroughTheMainScenesLine) {
    struct Case {
        const char* text;
        std::function<void()> raise;
    };
    // The calls are wrapped because the instances they use exist only once a case has built its
    // scene.
    const Case cases[] = {
        {"DEV MODE ENABLED", [] { GameManager::Instance()->SetDevMode(true); }},
        {"SORRY ABOUT THAT!\nHOPEFULLY THIS SHOULD FIX IT", [] {
             CurrencyController::Instance()->totalGold = std::numeric_limits<double>::quiet_NaN();
             GameManager::Instance()->FixMoney();
         }},
        {"SOMETHING CAUSED YOUR GOLD TO INCREASE TO NaN,\n PLEASE REPORT THIS TO THE DEVELOPERS",
         [] { CurrencyController::Instance()->AddCurrency(std::numeric_limits<double>::infinity(), CurrencyType::Gold, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new scene for each case, so a message left by the one before cannot satisfy the
        // checks.
        Scene scene;
        BuildMainScene(scene);
        scene.Step(kFrame);
        c.raise();
        EXPECT_EQ(NotificationDisplay::Instance()->lastText(), c.text);
        EXPECT_EQ(scene.Find("Canvas/Notification/Text")->GetComponent<Text>()->text, c.text);
        // No frame has passed since the raise, so the time is still the full one.
        EXPECT_EQ(NotificationDisplay::Instance()->timeRemaining, NotificationDisplay::kMessageSeconds);
    }
}

}  // namespace
}  // namespace drift
