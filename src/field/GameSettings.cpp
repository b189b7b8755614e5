/*
 * Turns a chosen quality level into a frame rate and a blur announcement, and lets developer mode
 * open its window from keyboard or touch.
 */
#include "field/GameSettings.h"

#include "core/IScreen.h"
#include "core/MessageLine.h"
#include "core/Sounds.h"
#include "field/GameManagerStatics.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Slider.h"

namespace drift {

namespace {
constexpr const char* kDevModeText = "DEV MODE ENABLED";
}  // namespace

void GameSettings::SetQuality(float q) {
    quality = int(q);
    int frameRate = 0;
    bool useBlur = false;
    switch (quality) {
        case 2: useBlur = true; frameRate = 60; break;
        case 1: frameRate = 45; break;
        case 0: frameRate = 30; break;
        // An unknown level leaves here with quality already stored: 5 is kept, while the frame
        // rate stays as it was and no event is raised.
        default: return;
    }
    Scene& scene = owner_.scene();
    scene.Statics<GameManagerStatics>().OnQualityChange.Raise(useBlur);
    scene.time().targetFrameRate = frameRate;
}

void GameSettings::SetQualitySlider() {
    if (qualitySlider) qualitySlider->SetValueWithoutNotify(float(quality));
}

void GameSettings::SetDevMode(bool enabled) {
    devMode = enabled;
    MessageLine::Display(owner_.scene(), kDevModeText);
}

void GameSettings::CheckDeveloperInput() {
    if (!devMode) return;
    const Input& input = owner_.input();
    // The touch test is strict: with the limit at 3, three fingers return here and four go on.
    if (input.TouchCount() <= kDevModeTouches && !input.GetKey(Key::Space)) return;
    Sounds::Play(owner_.scene(), "Click", 0.5f);
    if (developerWindow) developerWindow->Open();
}

}  // namespace drift
