#include "ui/OptionsMenu.h"

#include <gtest/gtest.h>

#include "platform/services/Services.h"
#include "scene/PlayerDriver.h"
#include "ui/AudioManager.h"

namespace drift {
namespace {

using test::PlayerDriver;

const std::string kScreen = "Canvas/Screens/OptionsScreen";

bool Shows(PlayerDriver& p, const std::string& row, bool on) {
    return p.Find(kScreen + "/" + row + "/Switch/On")->activeSelf() == on &&
           p.Find(kScreen + "/" + row + "/Switch/Off")->activeSelf() == !on;
}

// The HUD's cog opens the screen; each switch flips its preference, written at once, and a new start
// over the same preferences shows and plays by them.
TEST(OptionsMenu, SwitchesPersistToThePreferencesAndAreReadBackAtTheNextStart) {
    MemoryPrefs kept;
    {
        PlayerDriver p;
        auto& prefs = *p.scene.services().prefs;
        EXPECT_FALSE(prefs.HasKey(OptionsMenu::kNotificationsPref));
        p.Press("Canvas/HUD/OptionsButton");
        ASSERT_TRUE(OptionsMenu::Instance()->IsOpen());
        EXPECT_TRUE(Shows(p, "Sound", true) && Shows(p, "Music", true) && Shows(p, "Reminders", true));

        p.Press(kScreen + "/Sound/Switch");  // one switch for both
        EXPECT_EQ(prefs.GetInt(AudioManager::kMutedPref, -1), 1);
        EXPECT_EQ(prefs.GetInt(AudioManager::kMusicMutedPref, -1), 1);
        EXPECT_TRUE(Shows(p, "Sound", false) && Shows(p, "Music", false));
        p.Press(kScreen + "/Sound/Switch");
        EXPECT_EQ(prefs.GetInt(AudioManager::kMutedPref, -1), 0);
        EXPECT_EQ(prefs.GetInt(AudioManager::kMusicMutedPref, -1), 0);
        p.Press(kScreen + "/Music/Switch");  // music alone
        EXPECT_EQ(prefs.GetInt(AudioManager::kMutedPref, -1), 0);
        EXPECT_EQ(prefs.GetInt(AudioManager::kMusicMutedPref, -1), 1);
        EXPECT_TRUE(Shows(p, "Sound", true) && Shows(p, "Music", false));

        // Absent reads as 2 (allowed); the switch stores 0, then 1.
        p.Press(kScreen + "/Reminders/Switch");
        EXPECT_EQ(prefs.GetInt(OptionsMenu::kNotificationsPref, -1), 0);
        EXPECT_FALSE(OptionsMenu::Instance()->NotificationsEnabled());
        EXPECT_TRUE(Shows(p, "Reminders", false));
        p.Press(kScreen + "/Reminders/Switch");
        EXPECT_EQ(prefs.GetInt(OptionsMenu::kNotificationsPref, -1), 1);
        p.Press(kScreen + "/Reminders/Switch");
        kept.Replace(dynamic_cast<MemoryPrefs&>(prefs).Values());
    }
    PlayerDriver again(7, kept);
    Scene& scene = again.scene;
    Scene::ActiveScope active(scene);
    EXPECT_TRUE(AudioManager::Instance()->MusicMuted());
    EXPECT_TRUE(AudioManager::Instance()->MusicChannelMuted());
    EXPECT_FALSE(AudioManager::Instance()->Muted());
    OptionsMenu::Instance()->Open();
    EXPECT_TRUE(scene.Find(kScreen + "/Music/Switch/Off")->activeSelf());
    EXPECT_TRUE(scene.Find(kScreen + "/Reminders/Switch/Off")->activeSelf());
    EXPECT_TRUE(scene.Find(kScreen + "/Sound/Switch/On")->activeSelf());
}

// The frame-rate row switches between 60 and 30 and writes the preference at once; a new start over
// the same preferences shows it, and a stored value the window does not offer reads as 60.
TEST(OptionsMenu, FrameRateRowRoundTripsThroughThePreferences) {
    MemoryPrefs kept;
    {
        PlayerDriver p;
        auto& prefs = *p.scene.services().prefs;
        p.Press("Canvas/HUD/OptionsButton");
        EXPECT_EQ(OptionsMenu::Instance()->FrameRate(), 60);
        EXPECT_TRUE(Shows(p, "FrameRate", true));
        p.Press(kScreen + "/FrameRate/Switch");
        EXPECT_EQ(prefs.GetInt(OptionsMenu::kFrameRatePref, -1), 30);
        EXPECT_EQ(OptionsMenu::FrameRateIn(prefs), 30);
        EXPECT_TRUE(Shows(p, "FrameRate", false));
        EXPECT_FALSE(OptionsMenu::Instance()->SetFrameRate(45));
        EXPECT_EQ(prefs.GetInt(OptionsMenu::kFrameRatePref, -1), 30);
        kept.Replace(dynamic_cast<MemoryPrefs&>(prefs).Values());
    }
    PlayerDriver again(7, kept);
    Scene& scene = again.scene;
    Scene::ActiveScope active(scene);
    OptionsMenu::Instance()->Open();
    EXPECT_TRUE(scene.Find(kScreen + "/FrameRate/Switch/Off")->activeSelf());
    EXPECT_EQ(OptionsMenu::Instance()->FrameRate(), 30);

    MemoryPrefs odd;
    for (int stored : {0, 45, 120, -30}) {
        odd.SetInt(OptionsMenu::kFrameRatePref, stored);
        EXPECT_EQ(OptionsMenu::FrameRateIn(odd), 60) << stored;
    }
}

// Sound off silences the music too; on again restores both, and the click of turning it on sounds.
TEST(OptionsMenu, SoundOffSilencesTheMusicAndOnRestoresBoth) {
    PlayerDriver p;
    AudioManager& audio = *AudioManager::Instance();
    OptionsMenu::Instance()->Open();
    p.scene.Advance(0.6);
    OptionsMenu::Instance()->ToggleSound();
    EXPECT_TRUE(audio.EffectsChannelMuted());
    EXPECT_TRUE(audio.MusicChannelMuted());
    p.scene.Advance(0.6);
    OptionsMenu::Instance()->ToggleSound();
    EXPECT_FALSE(audio.EffectsChannelMuted());
    EXPECT_FALSE(audio.MusicChannelMuted());
    ASSERT_FALSE(audio.PlayedThisPeriod().empty());
    EXPECT_EQ(audio.PlayedThisPeriod().back(), "Click");
}

// The shipped settings leave the links empty: no link buttons. Links that are set open in the
// browser through the platform bridge, exactly the settings' text.
TEST(OptionsMenu, LinksOpenThroughTheBridgeAndEmptyOnesHaveNoButton) {
    PlayerDriver p;
    EXPECT_FALSE(p.Find(kScreen + "/ChatButton")->activeSelf());
    EXPECT_FALSE(p.Find(kScreen + "/MessengerButton")->activeSelf());
    OptionsMenu& options = *OptionsMenu::Instance();
    FakeAppBridge& app = *p.scene.services().fakeApp();
    options.OpenDiscord();
    EXPECT_TRUE(app.openedUrls.empty());
    options.chatLink = "https://chat.example/invite?x=1&y=2";
    options.messengerLink = "https://messenger.example/drift";
    options.OpenDiscord();
    options.OpenMessenger();
    EXPECT_EQ(app.openedUrls, (std::vector<std::string>{options.chatLink, options.messengerLink}));
}

}  // namespace
}  // namespace drift
