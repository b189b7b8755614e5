// Frames of the late field (LateField: 150 asteroids, 60 outposts x 12 ships on their trip loops,
// cargo runs under way), plain and with the upgrades screen open, whose panels refresh once a second.
// One iteration is one 1/60 s frame; each repetition runs 1200 frames (20 s of game time), so the
// screen's refresh is in every repetition twenty times, amortised over its frames. Each benchmark
// builds its field once; repetitions carry on with the same field.
#include <memory>

#include <benchmark/benchmark.h>

#include "fleet/ShipManager.h"
#include "platform/engine/Scene.h"
#include "scene/LateField.h"
#include "scene/MainScene.h"
#include "ui/UIScreen.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerRepetition = 1200;

std::unique_ptr<drift::Scene> MakeLateField(uint64_t seed) {
    auto scene = std::make_unique<drift::Scene>(seed);
    drift::BuildMainScene(*scene);
    scene->Step(0);
    drift::LateField::Populate(*scene);
    return scene;
}

drift::Scene& PlainField() {
    static std::unique_ptr<drift::Scene> scene = MakeLateField(1);
    return *scene;
}

drift::Scene& FieldWithUpgradesOpen() {
    static std::unique_ptr<drift::Scene> scene = [] {
        auto s = MakeLateField(2);
        drift::ShipManager::Instance()->OpenOnNone();
        s->Advance(1);  // the screen's opening
        return s;
    }();
    return *scene;
}

void RunFrames(benchmark::State& state, drift::Scene& scene) {
    scene.MakeActive();
    for (auto _ : state) scene.Step(kFrame);
    state.counters["running_ships"] = drift::LateField::RunningShips(scene);
}

void BM_LateFieldFrame(benchmark::State& state) { RunFrames(state, PlainField()); }
BENCHMARK(BM_LateFieldFrame)->Iterations(kFramesPerRepetition)->Repetitions(15)->Unit(benchmark::kMillisecond);

void BM_LateFieldFrameUpgradesOpen(benchmark::State& state) {
    drift::Scene& scene = FieldWithUpgradesOpen();
    scene.MakeActive();
    drift::ShipManager* ships = drift::ShipManager::Instance();
    if (!ships->upgradesUI || !ships->upgradesUI->IsOpen()) {
        state.SkipWithError("the upgrades screen is not open");
        return;
    }
    RunFrames(state, scene);
}
BENCHMARK(BM_LateFieldFrameUpgradesOpen)->Iterations(kFramesPerRepetition)->Repetitions(15)->Unit(benchmark::kMillisecond);

}  // namespace
