/*
 * Keeps the stack of open screens, the last entry being the top one, and matches the backdrop to
 * it. Adding or removing a screen ends in a refresh that turns the blur, the dimming overlay and
 * the screen sides on or off according to whether the stack is empty. Update checks the back key
 * each frame and offers it to the top screen, or to the app when no screen is open.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "field/GameManagerStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Fader.h"
#include "platform/widgets/Image.h"
#include "ui/GaussianTest.h"
#include "ui/UIScreen.h"

namespace drift {

// Returns null when no scene is active, so callers must check the result.
UIManager* UIManager::Instance() {
    Scene* scene = Scene::Active();
    return scene ? scene->Instance<UIManager>() : nullptr;
}

void UIManager::Awake() {
    scene().SetInstance<UIManager>(this);
    qualityChange_.Bind(scene().Statics<GameManagerStatics>().OnQualityChange, [this](bool useBlur) {
        if (gaussian) gaussian->useBlur = useBlur;
    });
    if (screenSides) screenSides->SetActive(!screens.empty());
    if (!overlay) return;
    // The overlay may be inactive in the scene, so it is switched on here and then made
    // transparent by a fade of zero length.
    overlay->gameObject().SetActive(true);
    FadeOverlay(0, 0);
}

void UIManager::Update() { HandleBackKey(); }

void UIManager::AddToStack(UIScreen* screen) {
    if (!screens.empty()) screens.back()->Hide();
    if (std::find(screens.begin(), screens.end(), screen) != screens.end()) RemoveFromStack(screen);
    screens.push_back(screen);
    RefreshBlurAndOverlay();
}

void UIManager::RemoveFromStack(UIScreen* screen) {
    if (screens.empty()) return;
    // With the top screen gone, the one beneath takes its place and is unhidden. Any other screen
    // is erased from wherever it stands, and one that is not in the stack leaves it unchanged.
    if (screens.back() == screen) {
        screens.pop_back();
        RefreshBlurAndOverlay();
        if (!screens.empty()) screens.back()->Unhide();
        return;
    }
    std::erase(screens, screen);
    if (!screens.empty()) screens.back()->Unhide();
    RefreshBlurAndOverlay();
}

void UIManager::SetBlockBack(bool value) {
    blockBack = value;
    RefreshBlurAndOverlay();
}

void UIManager::SetBlockClose(bool value) {
    blockClose = value;
    RefreshBlurAndOverlay();
}

// The phone's back key arrives as Escape. A press is used up by the top screen even when that
// screen refuses to close, so it never reaches a lower screen or sends the app away.
void UIManager::HandleBackKey() {
    // While this flag is set the key is ignored altogether, for screens and app alike.
    if (blockBack) return;
    if (!input().GetKeyDown(Key::Escape)) return;
    if (!screens.empty()) {
        UIScreen* top = screens.back();
        if (top->canBeForcedClosed && !top->forceOpen) top->Close();
        return;
    }
    // Reached only with an empty stack: this flag keeps the app in the foreground but does not
    // stop the back key from closing screens.
    if (blockClose) return;
    // The bridge can be absent, and outside Android the press has no effect here.
    IAppBridge* app = services().app.get();
    if (app && app->IsAndroid()) app->MoveTaskToBack(true);
}

// Depends on the stack alone: the block flags neither blur nor dim.
void UIManager::RefreshBlurAndOverlay() {
    bool anyScreen = !screens.empty();
    if (screenSides) screenSides->SetActive(anyScreen);
    if (gaussian) gaussian->SetBlur(anyScreen ? kMenuBlur : 0);
    FadeOverlay(anyScreen ? kOverlayOpacity : 0, kOverlayFadeSeconds);
}

void UIManager::FadeOverlay(float opacity, float seconds) {
    if (!overlay) return;
    GameObject& go = overlay->gameObject();
    Fader* fader = go.GetComponent<Fader>();
    // The fader is added on first use and found again on later calls. Its graphic is set only when
    // it is created here, so a fader already on the object must have its own graphic assigned.
    if (!fader) {
        fader = go.AddComponent<Fader>();
        fader->graphic = overlay;
    }
    fader->FadeTo(opacity, seconds);
}

}  // namespace drift
