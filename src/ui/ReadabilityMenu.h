#pragma once
// The readability screen, opened from the options: the interface size (a step down, the size, a
// step up), high contrast on/off and reduced motion on/off. Each change is the player's preference
// (ReadabilityPrefs), written at once; the front-end reads them every frame, so a change shows on
// the next one. Where the window cannot fit the chosen size, the size line says which one it shows.
#include <string>

#include "ui/UIScreen.h"

namespace drift {

class GameObject;
class Text;

class ReadabilityMenu : public UIScreen {
public:
    static ReadabilityMenu* Instance();

    // Shows each setting as it stands, then opens.
    void Open() override;
    // One step of kScales up (direction > 0) or down; the ends stay put. Returns the new percentage.
    int StepScale(int direction);
    void ScaleUp() { StepScale(1); }
    void ScaleDown() { StepScale(-1); }
    void ToggleHighContrast();
    void ToggleReducedMotion();

    // "90 %", or "90 % (75 % FITS)" should the window show a smaller size than chosen.
    std::string ScaleText() const;
    // The interface scale drawn last (per cent), as the front-end clamped it; the chosen one headless.
    int ShownScalePercent() const;

    std::string TypeName() const override { return "ReadabilityMenu"; }

    // Scene references.
    Text* scaleLabel = nullptr;
    GameObject* scaleDown = nullptr;
    GameObject* scaleUp = nullptr;
    GameObject* contrastOn = nullptr;
    GameObject* contrastOff = nullptr;
    GameObject* motionOn = nullptr;
    GameObject* motionOff = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowSettings();
    // Runs a preference write; a store that cannot be written is logged (the value holds this run).
    template <typename F>
    void Write(const char* what, F&& write);
};

}  // namespace drift
