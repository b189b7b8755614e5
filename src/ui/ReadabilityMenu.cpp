/*
 * Shows the player's readability preferences and changes them on request. A change goes through
 * Write, which stores it, redraws the controls from the store and plays a click; Open redraws them
 * before the screen appears. No setting is cached here, so the store remains the one source for
 * what is shown. Update keeps only the size line current, because the drawn scale can change
 * without any preference changing.
 */
#include "ui/ReadabilityMenu.h"

#include <cmath>
#include <exception>

#include "core/ReadabilityPrefs.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Text.h"
#include "ui/AudioManager.h"
#include "ui/HudScale.h"
#include "ui/OptionsMenu.h"

namespace drift {

ReadabilityMenu* ReadabilityMenu::Instance() { return Scene::Active()->Instance<ReadabilityMenu>(); }

void ReadabilityMenu::Awake() { scene().SetInstance(this); }

template <typename F>
void ReadabilityMenu::Write(const char* what, F&& write) {
    // A failed write ends here as a warning, so the redraw and the click below still run and the
    // controls show what the store then holds.
    try {
        write(*scene().services().prefs);
    } catch (const std::exception& e) {
        log().Warning(std::string("The ") + what + " setting was not written: " + e.what());
    }
    ShowSettings();
    AudioManager::Play("Click", 1);
}

int ReadabilityMenu::ShownScalePercent() const {
    const int chosen = ReadabilityPrefs::ScalePercent(*scene().services().prefs);
    const Camera* camera = scene().Instance<Camera>();
    if (!camera) return chosen;
    // Below 100 % the whole canvas is drawn smaller, above it the HUD larger: each as far as it fits.
    const HudScale* hud = scene().Instance<HudScale>();
    // Rounded rather than truncated, so a float product just under a whole per cent does not read
    // one lower. A zoom of 0.75 with no HudScale gives 75.
    const int shown = int(std::lround(camera->canvasZoom * (hud ? hud->applied() : 1.0f) * 100));
    // Capped at the chosen size: a drawn 110 against a chosen 100 is reported as 100, and
    // ScaleText then adds no FITS note.
    return shown < chosen ? shown : chosen;
}

std::string ReadabilityMenu::ScaleText() const {
    const int chosen = ReadabilityPrefs::ScalePercent(*scene().services().prefs);
    const int shown = ShownScalePercent();
    std::string s = std::to_string(chosen) + " %";
    if (shown < chosen) s += " (" + std::to_string(shown) + " % FITS)";
    return s;
}

void ReadabilityMenu::ShowSettings() {
    const IPrefs& prefs = *scene().services().prefs;
    if (scaleLabel) scaleLabel->SetText(ScaleText());
    const int p = ReadabilityPrefs::ScalePercent(prefs);
    // Each step button disappears at its end of the list, which relies on kScales running from
    // smallest to largest.
    if (scaleDown) scaleDown->SetActive(p > ReadabilityPrefs::kScales.front());
    if (scaleUp) scaleUp->SetActive(p < ReadabilityPrefs::kScales.back());
    OptionsMenu::ShowSwitch(contrastOn, contrastOff, ReadabilityPrefs::HighContrast(prefs));
    OptionsMenu::ShowSwitch(motionOn, motionOff, ReadabilityPrefs::ReducedMotion(prefs));
}

void ReadabilityMenu::Update() {
    // The window may be resized while the screen shows: the size line follows the clamp.
    if (scaleLabel && IsOpen()) {
        // The text is rebuilt each frame while the screen is open, but the label is touched only
        // when the wording differs.
        const std::string s = ScaleText();
        if (scaleLabel->text != s) scaleLabel->SetText(s);
    }
}

void ReadabilityMenu::Open() {
    ShowSettings();
    UIScreen::Open();
}

int ReadabilityMenu::StepScale(int direction) {
    Write("interface size", [direction](IPrefs& prefs) { ReadabilityPrefs::StepScale(prefs, direction); });
    // Read back from the store instead of computed, so a step refused at either end returns the
    // unchanged size.
    return ReadabilityPrefs::ScalePercent(*scene().services().prefs);
}

void ReadabilityMenu::ToggleHighContrast() {
    Write("high contrast", [](IPrefs& prefs) { ReadabilityPrefs::SetHighContrast(prefs, !ReadabilityPrefs::HighContrast(prefs)); });
}

void ReadabilityMenu::ToggleReducedMotion() {
    Write("reduced motion", [](IPrefs& prefs) { ReadabilityPrefs::SetReducedMotion(prefs, !ReadabilityPrefs::ReducedMotion(prefs)); });
}

}  // namespace drift
