#pragma once
// The game manager's settings and developer mode. Quality (0, 1, 2) sets the frame rate (30, 45,
// 60) and whether open screens blur the field (only at 2), which it announces as
// GameManagerStatics::OnQualityChange for the interface's blur. In developer mode, Space or four
// fingers open the developer window. The game manager saves both ("quality", "devMode").
#include "platform/engine/Component.h"

namespace drift {

class IScreen;
class Slider;

class GameSettings {
public:
    explicit GameSettings(Component& owner) : owner_(owner) {}

    int quality = 2;
    bool devMode = false;
    Slider* qualitySlider = nullptr;     // shows the quality (scene data; may be missing)
    IScreen* developerWindow = nullptr;  // may be missing

    // Cut to a whole level; a level other than 0, 1, 2 is kept but changes nothing else.
    void SetQuality(float q);
    // Shows the quality on its slider without notifying it.
    void SetQualitySlider();
    // Sets developer mode and says "DEV MODE ENABLED" on the message line (whatever the value).
    void SetDevMode(bool enabled);
    // Once a frame: opens the developer window in developer mode on Space or more than three touches.
    void CheckDeveloperInput();

    static constexpr int kDevModeTouches = 3;

private:
    Component& owner_;
};

}  // namespace drift
