/*
 * Drives the options screen's switches and links. The toggles change the audio manager or a stored
 * preference, then call ShowSwitches, which reads the state back so the row shows what is actually
 * set. Open does the same before the screen appears.
 */
#include "ui/OptionsMenu.h"

#include <exception>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "ui/AudioManager.h"

namespace drift {

// Shows one object of a pair and hides the other; either may be null.
void OptionsMenu::ShowSwitch(GameObject* on, GameObject* off, bool state) {
    if (on) on->SetActive(state);
    if (off) off->SetActive(!state);
}

OptionsMenu* OptionsMenu::Instance() { return Scene::Active()->Instance<OptionsMenu>(); }

void OptionsMenu::Awake() { scene().SetInstance(this); }

// An absent preference reads as 2 and so counts as on.
bool OptionsMenu::NotificationsEnabled() const { return scene().services().prefs->GetInt(kNotificationsPref, 2) > 0; }

void OptionsMenu::ShowSwitches() {
    const AudioManager* audio = AudioManager::Instance();
    // Without an audio manager sound and music are shown as on.
    ShowSwitch(soundOn, soundOff, !(audio && audio->Muted()));
    ShowSwitch(musicOn, musicOff, !(audio && audio->MusicMuted()));
    ShowSwitch(notificationsOn, notificationsOff, NotificationsEnabled());
    ShowSwitch(frameRate60, frameRate30, FrameRate() == 60);
}

void OptionsMenu::Open() {
    ShowSwitches();
    UIScreen::Open();
}

void OptionsMenu::ToggleSound() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const bool mute = !audio->Muted();
    audio->SetMuted(mute);
    // This overrides ToggleMusic: with only the music muted, switching sound off and on again
    // leaves the music playing.
    audio->SetMusicMuted(mute);  // one switch for both
    ShowSwitches();
    AudioManager::Play("Click", 1);  // silent when just muted
}

void OptionsMenu::ToggleMusic() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    audio->SetMusicMuted(!audio->MusicMuted());
    ShowSwitches();
    AudioManager::Play("Click", 1);
}

void OptionsMenu::ToggleNotifications() {
    IPrefs& prefs = *scene().services().prefs;
    // Any value above 0 becomes 0, the absent default of 2 included; 0 or less becomes 1.
    prefs.SetInt(kNotificationsPref, prefs.GetInt(kNotificationsPref, 2) <= 0 ? 1 : 0);
    try {
        prefs.Save();
    } catch (const std::exception& e) {
        log().Warning(std::string("The reminders setting was not written: ") + e.what());
    }
    ShowSwitches();
    AudioManager::Play("Click", 1);
}

// Only a stored 30 gives 30; an absent or unexpected value, such as 45, falls back to 60.
int OptionsMenu::FrameRateIn(const IPrefs& prefs) { return prefs.GetInt(kFrameRatePref, 60) == 30 ? 30 : 60; }

int OptionsMenu::FrameRate() const { return FrameRateIn(*scene().services().prefs); }

bool OptionsMenu::SetFrameRate(int fps) {
    // Refused before anything is stored. A true result means the rate was accepted, even if saving
    // it to disk failed.
    if (fps != 30 && fps != 60) return false;
    IPrefs& prefs = *scene().services().prefs;
    prefs.SetInt(kFrameRatePref, fps);
    try {
        prefs.Save();
    } catch (const std::exception& e) {
        log().Warning(std::string("The frame-rate setting was not written: ") + e.what());
    }
    ShowSwitches();
    return true;
}

void OptionsMenu::ToggleFrameRate() {
    SetFrameRate(FrameRate() == 60 ? 30 : 60);
    AudioManager::Play("Click", 1);
}

void OptionsMenu::OpenLink(const std::string& link, const char* what) {
    // An empty link does nothing, not even the click.
    if (link.empty()) return;
    AudioManager::Play("Click", 1);
    scene().services().app->OpenUrl(link);
    openedLinks.push_back(link);
    log().Info(std::string("Opened the ") + what + " link in the browser");
}

void OptionsMenu::OpenDiscord() { OpenLink(chatLink, "players' chat"); }
void OptionsMenu::OpenMessenger() { OpenLink(messengerLink, "messenger"); }

}  // namespace drift
