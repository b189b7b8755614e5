/*
 * Shows the start-up picture with a random tip and fades it away. Awake prepares everything the
 * fade needs, Start launches the routine, and the routine finally deactivates the root object.
 * That object's active state is what Showing reports, and ForceClose can end the sequence early.
 */
#include "ui/SplashScreen.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Text.h"

namespace drift {

SplashScreen* SplashScreen::Instance() { return Scene::Active()->Instance<SplashScreen>(); }

std::string SplashScreen::Lines(const std::string& tip) {
    std::string out = tip;
    std::replace(out.begin(), out.end(), '`', '\n');
    return out;
}

void SplashScreen::Awake() {
    scene().SetInstance(this);
    if (rootObject) rootObject->SetActive(true);
    if (!messages.empty()) {
        Random copy = scene().random();
        message = Lines(messages[size_t(copy.Range(0, int(messages.size())))]);
    }
    if (messageText) messageText->SetText(message);
    // A missing graphic still gets an entry, because the fade pairs the two lists by index.
    for (Graphic* g : splashGraphics) startAlphas.push_back(g ? g->color.a : 1);
}

// Routines start with the component's first frame.
void SplashScreen::Start() {
    // A splash already closed before its first frame starts no routine.
    if (rootObject && rootObject->activeSelf()) hiding = StartRoutine(HideLater());
}

bool SplashScreen::Showing() const { return rootObject && rootObject->activeSelf(); }

Routine SplashScreen::HideLater() {
    co_await WaitSeconds{kShowSeconds};
    for (float t = 0; t < kFadeSeconds;) {
        co_await NextFrame{};
        t += scene().time().unscaledDeltaTime;
        // After 0.3 s of the 0.75 s fade the factor is 0.6; the clamp makes a last frame that
        // overshoots end at exactly 0.
        const float k = std::clamp(1 - t / kFadeSeconds, 0.0f, 1.0f);
        // Scaled from the recorded alpha, not the current one, which would compound every frame: a
        // graphic that began at 0.5 stands at 0.3 when the factor is 0.6.
        for (size_t i = 0; i < splashGraphics.size(); ++i)
            if (splashGraphics[i]) splashGraphics[i]->SetAlpha(startAlphas[i] * k);
    }
    if (rootObject) rootObject->SetActive(false);
}

void SplashScreen::ForceClose() {
    if (rootObject) rootObject->SetActive(false);
    StopRoutine(hiding);
}

}  // namespace drift
