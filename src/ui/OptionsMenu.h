#pragma once
// The options screen: sound on/off (effects and music together), music on/off, reminders on/off, and
// the links to the players' chat and the messenger page. The switches are the player's preferences:
// "muted" and "musicMuted" (kept by the audio manager) and "notificationsEnabled" (absent reads as 2;
// above 0 allows reminders), written at every change. Each switch shows one of its two objects.
// Links open in the system browser through the platform bridge; a link the settings leave empty has
// no button.
// The frame-rate row switches the window's drawing rate between 60 and 30 frames a second, the
// preference "frameRate" (absent or anything but 30 reads as 60), written at once.
#include <string>

#include "ui/UIScreen.h"

namespace drift {

class GameObject;
class IPrefs;

class OptionsMenu : public UIScreen {
public:
    static OptionsMenu* Instance();

    static constexpr const char* kNotificationsPref = "notificationsEnabled";
    // The preference as the reminders read it: absent = 2, > 0 = allowed.
    bool NotificationsEnabled() const;

    static constexpr const char* kFrameRatePref = "frameRate";
    // The preferred drawing rate as the window reads it: 30 or 60.
    static int FrameRateIn(const IPrefs& prefs);
    // A switch's two faces: `on` shown for true, `off` for false (either may be missing).
    static void ShowSwitch(GameObject* on, GameObject* off, bool state);
    int FrameRate() const;
    // 30 or 60, stored at once; anything else changes nothing and returns false.
    bool SetFrameRate(int fps);
    void ToggleFrameRate();

    // Shows each switch as the settings stand, then opens.
    void Open() override;
    void ToggleSound();
    void ToggleMusic();
    void ToggleNotifications();
    // Nothing when the link is empty.
    void OpenDiscord();
    void OpenMessenger();

    // The URLs opened so far in this run (the console shows them).
    const std::vector<std::string>& OpenedLinks() const { return openedLinks; }

    std::string TypeName() const override { return "OptionsMenu"; }

    // Scene references and data.
    GameObject* soundOn = nullptr;
    GameObject* soundOff = nullptr;
    GameObject* musicOn = nullptr;
    GameObject* musicOff = nullptr;
    GameObject* notificationsOn = nullptr;
    GameObject* notificationsOff = nullptr;
    GameObject* frameRate60 = nullptr;
    GameObject* frameRate30 = nullptr;
    std::string chatLink;
    std::string messengerLink;

protected:
    void Awake() override;

private:
    void ShowSwitches();
    void OpenLink(const std::string& link, const char* what);

    std::vector<std::string> openedLinks;
};

}  // namespace drift
