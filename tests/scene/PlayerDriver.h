#pragma once
// Plays the main scene as a player would: presses widgets by their paths in the scene tree and
// steps 1/60 s frames. Fails the calling test (ADD_FAILURE) when a widget is missing or refuses.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/CurrencyController.h"
#include "field/Asteroid.h"
#include "field/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Prefs.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "scene/MainScene.h"
#include "support/RunUntil.h"

namespace drift::test {

struct PlayerDriver {
    static constexpr float kFrame = 1.0f / 60.0f;

    Scene scene;

    explicit PlayerDriver(uint64_t seed = 7) : scene(seed) {
        BuildMainScene(scene);
        scene.Step(kFrame);  // the save manager loads
    }
    // A new start of the game over preferences an earlier one kept.
    PlayerDriver(uint64_t seed, const MemoryPrefs& kept) : scene(seed) {
        dynamic_cast<MemoryPrefs&>(*scene.services().prefs).Replace(kept.Values());
        BuildMainScene(scene);
        scene.Step(kFrame);
    }

    GameManager& game() { return *GameManager::Instance(); }
    CurrencyController& ledger() { return *CurrencyController::Instance(); }
    double Gold() { return ledger().GetCurrency(CurrencyType::Gold); }
    double Now() const { return scene.time().time; }

    GameObject* Find(const std::string& path) {
        GameObject* g = scene.Find(path);
        if (!g) ADD_FAILURE() << "no object at " << path;
        return g;
    }
    // Presses the button at path; false (and a test failure when `expect`) when it refuses.
    bool Press(const std::string& path, bool expect = true) {
        GameObject* g = Find(path);
        Button* b = g ? g->GetComponent<Button>() : nullptr;
        if (!b) {
            ADD_FAILURE() << "no button at " << path;
            return false;
        }
        const bool pressed = b->Click();
        if (expect && !pressed) ADD_FAILURE() << "button " << path << " refused the press";
        return pressed;
    }
    // Waits (at most maxSeconds) until the button at path takes presses, then presses it.
    bool PressWhenReady(const std::string& path, double maxSeconds = 2) {
        GameObject* g = Find(path);
        Button* b = g ? g->GetComponent<Button>() : nullptr;
        if (b) RunUntil([b] { return b->IsInteractable(); }, maxSeconds);
        return Press(path);
    }
    std::string ScanPanel(int asteroid) { return "WorldCanvas/ScanPanels/ScanPanel" + std::to_string(asteroid); }

    // Steps frames until pred holds; seconds taken, or -1 after maxSeconds.
    double RunUntil(const std::function<bool()>& pred, double maxSeconds) {
        return test::RunUntil(scene, pred, maxSeconds, kFrame);
    }
    // Taps the station at `rate` taps per second, whenever its button takes taps, until pred holds;
    // seconds taken, or -1.
    double TapUntil(const std::function<bool()>& pred, double rate, double maxSeconds) {
        Button* tap = Find("WorldCanvas/StationPanel/TapButton")->GetComponent<Button>();
        const double start = Now();
        double nextTap = start;
        while (!pred()) {
            if (Now() - start > maxSeconds) return -1;
            if (Now() >= nextTap && tap->Click()) nextTap += 1.0 / rate;
            scene.Step(kFrame);
        }
        return Now() - start;
    }
    // The nearest asteroid to the field's centre (the quickest scan).
    int NearestAsteroid() {
        int best = 0;
        float bestDistance = 1e9f;
        for (int i = 0; i < game().AsteroidCount(); ++i) {
            const float d = Vec3::Distance(game().GetAsteroid(i)->gameObject().WorldPosition(), game().FogCentre());
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return best;
    }
};

}  // namespace drift::test
