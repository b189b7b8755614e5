// Drawing the late field (LateField) offscreen with SDL's software renderer at 540x960, the way
// `drift --frame-stats` draws it without a display: each frame is one Scene::Step(1/60) (not timed)
// and its drawing up to SDL's flush (timed). One iteration draws 300 frames and reports the median
// and the 95th percentile of their drawing times; the table takes the median over 5 repetitions.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "frontend/FrameRenderer.h"
#include "frontend/OffscreenTarget.h"
#include "platform/engine/Scene.h"
#include "scene/LateField.h"
#include "scene/MainScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerIteration = 300;
constexpr int kWarmUpFrames = 60;

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

struct DrawnField {
    std::unique_ptr<drift::Scene> scene;
    std::unique_ptr<drift::OffscreenTarget> target;
    std::unique_ptr<drift::FrameRenderer> frame;

    DrawnField() {
        scene = std::make_unique<drift::Scene>(5);
        drift::BuildMainScene(*scene);
        scene->Step(0);
        drift::LateField::Populate(*scene);
        target = std::make_unique<drift::OffscreenTarget>(540, 960);
        frame = std::make_unique<drift::FrameRenderer>(target->renderer());
        // The first frames make the sky, the text layouts and the sprites' pictures.
        for (int i = 0; i < kWarmUpFrames; ++i) Draw();
    }
    void Draw() {
        frame->Render(*scene, 540, 960, scene->time().realtimeSinceStartup);
        SDL_RenderFlush(target->renderer());
    }
};

void BM_DrawLateField(benchmark::State& state) {
    static DrawnField field;
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (int i = 0; i < kFramesPerIteration; ++i) {
            field.scene->Step(kFrame, kFrame);
            const auto t0 = std::chrono::steady_clock::now();
            field.Draw();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p95_ms"] = Percentile(ms, 0.95);
}
BENCHMARK(BM_DrawLateField)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
