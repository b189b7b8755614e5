#pragma once
// The main scene for the boosts' tests, with the trusted clock moving with the game (as the console
// and the desktop have it). Run() steps whole frames and moves the clock alike; the clock is a
// TrustedClock over a ManualClock source when asked, so a source set back is held as on the desktop.
#include <memory>

#include "boosts/BonusManager.h"
#include "boosts/BoostManager.h"
#include "boosts/EventPather.h"
#include "field/FieldMultipliers.h"
#include "field/GameManager.h"
#include "platform/engine/Scene.h"
#include "platform/services/Clock.h"
#include "platform/services/SaveStore.h"
#include "platform/services/ScriptedAdNetwork.h"
#include "platform/services/Services.h"
#include "rewards/AdHub.h"
#include "rewards/VIPManager.h"
#include "scene/MainScene.h"

namespace drift::test {

inline constexpr const char* kSaveFile = "Drift1/saveData.txt";

class BoostRig {
public:
    // file: the save to start from (none for a new game); start: the source clock's time.
    explicit BoostRig(const SaveData* file = nullptr,
                      DateTime start = DateTime::FromParts(2026, 1, 1, 12, 0, 0),
                      bool trustedOverSource = false) {
        std::unique_ptr<Services> services = Services::Headless();
        auto source = std::make_unique<ManualClock>(start);
        clock = source.get();
        if (trustedOverSource)
            services->trustedClock = std::make_unique<TrustedClock>(std::move(source));
        else
            services->trustedClock = std::move(source);
        scene.SetServices(std::move(services));
        if (file) scene.services().memoryStore()->Files()[kSaveFile] = *file;
        BuildMainScene(scene);
        Run(1.0f / 60);
    }

    void Run(double seconds, float frame = 1.0f / 60) {
        Scene::ActiveScope active(scene);
        for (double t = 0; t < seconds - 1e-9; t += frame) {
            clock->Advance(frame);
            scene.Step(frame);
        }
    }
    // Steps until pred holds; the seconds it took, or -1 past maxSeconds.
    template <typename F>
    double RunUntil(F pred, double maxSeconds, float frame = 0.05f) {
        Scene::ActiveScope active(scene);
        double t = 0;
        while (!pred()) {
            if (t > maxSeconds) return -1;
            Run(frame, frame);
            t += frame;
        }
        return t;
    }
    bool UntilAdvertReady() {
        return RunUntil([] { return AdHub::Ready(); }, 10) >= 0;
    }
    // Steps until the UFO flies with a boost on offer.
    bool UntilUfo() {
        return RunUntil([this] { return boosts().boostState == BoostState::Available; }, 400, 0.1f) >= 0;
    }
    SaveData QuitAndFile() {
        scene.Quit();
        return scene.services().memoryStore()->Files().at(kSaveFile);
    }

    BoostManager& boosts() { return *scene.Instance<BoostManager>(); }
    BonusManager& bonus() { return *scene.Instance<BonusManager>(); }
    EventPather& route() { return *boosts().eventPath; }
    GameManager& game() { return *scene.Instance<GameManager>(); }
    VIPManager& vip() { return *scene.Instance<VIPManager>(); }
    FieldMultipliers& multipliers() { return FieldMultipliers::Of(scene); }
    ScriptedAdNetwork& network() { return *scene.services().scriptedAdverts(); }
    RecordingAnalytics& sent() { return *scene.services().recordingAnalytics(); }
    size_t WatchAdEvents(const std::string& placement) {
        size_t n = 0;
        for (const auto& e : sent().events)
            if (e.name == "WatchAd" && e.parameters == std::vector<AnalyticsParameter>{{"AdType", placement}})
                ++n;
        return n;
    }

    Scene scene;
    ManualClock* clock = nullptr;
};

}  // namespace drift::test
