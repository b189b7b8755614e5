#pragma once
// The scene's stack of open screens, the back key, and the blur and dimming behind open screens (the
// blur only where the game's quality allows it, GameManagerStatics::OnQualityChange).
// The stack holds references only; screens are scene objects the stack never creates or destroys.
// A screen may stand in the stack while hidden below the top.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace drift {

class UIScreen;
class GaussianTest;
class Image;

class UIManager : public Component {
public:
    static UIManager* Instance();

    // True while any screen is stacked or either block flag is set; the camera and the shop's
    // opening stay away while it holds.
    bool InMenu() const { return !screens.empty() || blockClose || blockBack; }
    const std::vector<UIScreen*>& Screens() const { return screens; }

    // Used by UIScreen only: push hides the current top; removal brings the new top back.
    void AddToStack(UIScreen* screen);
    void RemoveFromStack(UIScreen* screen);

    // blockBack: the back key is ignored entirely. blockClose: with no screen open, the back key
    // does not send the app to the background. Neither flag blurs or dims.
    void SetBlockBack(bool value);
    void SetBlockClose(bool value);
    bool BlockBack() const { return blockBack; }
    bool BlockClose() const { return blockClose; }

    std::string TypeName() const override { return "UIManager"; }

    // Scene references.
    GaussianTest* gaussian = nullptr;
    Image* overlay = nullptr;
    // Beside the screens' column of a wide window: active while a screen is open, so a tap on the dimmed
    // sides does not reach the HUD under them (a portrait screen covers it whole).
    GameObject* screenSides = nullptr;

    static constexpr float kMenuBlur = 0.004f;
    static constexpr float kOverlayOpacity = 0.333f;
    static constexpr float kOverlayFadeSeconds = 0.75f;

protected:
    void Awake() override;
    void Update() override;

private:
    void HandleBackKey();
    void RefreshBlurAndOverlay();
    void FadeOverlay(float opacity, float seconds);

    std::vector<UIScreen*> screens;
    bool blockBack = false;
    bool blockClose = false;
    ScopedSubscription<bool> qualityChange_;
};

}  // namespace drift
