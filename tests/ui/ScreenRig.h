/*
 * Builds a small scene through Build, with the sound source, the blur, the canvas, the overlay and
 * the manager in that order, and keeps raw pointers into it. The scene owns those objects, so the
 * pointers hold only while the rig lives. Tests add screens, move time with Frame or Wait, and
 * then read the manager's stack, the played sounds and the overlay.
 */
#pragma once
// A scene with an audio manager, a screen stack with its blur and dimming overlay, and screens
// under one canvas, for the screen tests.
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Fader.h"
#include "platform/widgets/Image.h"
#include "ui/AudioManager.h"
#include "ui/GaussianTest.h"
#include "support/GameSounds.h"
#include "ui/UIManager.h"
#include "ui/UIScreen.h"

namespace drift::testing {

struct ScreenRig {
    explicit ScreenRig(const std::string& platform = "Linux") {
        // Set before Build, so components created there already find the chosen platform.
        scene.services().fakeApp()->SetPlatform(platform);
        scene.Build([&] {
            test::UseGameSounds(*scene.CreateObject("Audio")->AddComponent<AudioManager>());
            GameObject* blurObject = scene.CreateObject("Camera");
            blur = blurObject->AddComponent<GaussianTest>();
            canvas = scene.CreateObject("Canvas");
            GameObject* overlayObject = canvas->CreateChild("Overlay");
            overlay = overlayObject->AddComponent<Image>();
            overlay->color = Color{0, 0, 0, 1};
            // Left opaque and inactive here; being active at opacity 0 after construction is
            // therefore the manager's doing.
            overlayObject->SetActive(false);
            GameObject* managerObject = scene.CreateObject("UI");
            manager = managerObject->AddComponent<UIManager>();
            manager->gaussian = blur;
            manager->overlay = overlay;
        });
    }

    // A screen object under the canvas, inactive as the scene sets screens up.
    UIScreen* AddScreen(const std::string& name) {
        UIScreen* screen = nullptr;
        scene.Build([&] {
            GameObject* go = canvas->CreateChild(name);
            go->AddComponent<Animator>();
            screen = go->AddComponent<UIScreen>();
            go->SetActive(false);
        });
        return screen;
    }

    void Frame() { scene.Step(1.0f / 60.0f); }
    void Wait(double seconds) { scene.Advance(seconds); }
    void PressBack() {
        // Held for exactly one frame, so each call is one separate press.
        scene.input().PressKey(Key::Escape);
        Frame();
        scene.input().ReleaseKey(Key::Escape);
    }

    // Sounds played since the last call.
    std::vector<std::string> TakeSounds() {
        RecordingAudioOut* out = scene.services().recordingAudio();
        // The keys are copied before the clear empties the record.
        std::vector<std::string> keys = out->Keys();
        out->plays.clear();
        return keys;
    }
    // A running total that, unlike the sounds, is not reset by reading.
    int MovesToBack() { return scene.services().fakeApp()->movedToBack; }
    float OverlayOpacity() const { return overlay->color.a; }
    std::vector<UIScreen*> Stack() const { return manager->Screens(); }
    // Both are needed: a closing screen is no longer open but stays active until its hide
    // animation ends.
    static bool Shows(UIScreen* s) { return s->IsOpen() && s->gameObject().activeSelf(); }
    static bool AnimatorOpen(UIScreen* s) {
        return s->gameObject().GetComponent<Animator>()->GetBool(UIScreen::kOpenParameter);
    }

    Scene scene;
    GameObject* canvas = nullptr;
    GaussianTest* blur = nullptr;
    Image* overlay = nullptr;
    UIManager* manager = nullptr;
};

}  // namespace drift::testing
