// The late field's frame with every open augment slot of every outpost fitted (a mix of the four
// effects at legendary tier, so every outpost's multipliers differ from 1) and the augment window
// open, whose tiles follow the stock. One iteration is one 1/60 s frame, as in LateFieldBench.
#include <memory>

#include <benchmark/benchmark.h>

#include "panels/AugmentSelectionMenu.h"
#include "platform/engine/Scene.h"
#include "scene/LateField.h"
#include "scene/MainScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerRepetition = 1200;

struct FittedField {
    std::unique_ptr<drift::Scene> scene;
    int fitted = 0;
};

FittedField& FieldWithAugments() {
    static FittedField field = [] {
        FittedField f;
        f.scene = std::make_unique<drift::Scene>(5);
        drift::BuildMainScene(*f.scene);
        f.scene->Step(0);
        drift::LateField::Populate(*f.scene);
        f.fitted = drift::LateField::FitEveryAugmentSlot(*f.scene);
        drift::AugmentSelectionMenu::Instance()->Open();
        f.scene->Advance(1);  // the window's opening
        return f;
    }();
    return field;
}

void BM_LateFieldFrameAugmentsFitted(benchmark::State& state) {
    FittedField& field = FieldWithAugments();
    field.scene->MakeActive();
    drift::AugmentSelectionMenu* window = drift::AugmentSelectionMenu::Instance();
    if (field.fitted == 0 || !window || !window->IsOpen()) {
        state.SkipWithError("no augments fitted or the augment window is not open");
        return;
    }
    for (auto _ : state) field.scene->Step(kFrame);
    state.counters["fitted_augments"] = field.fitted;
    state.counters["running_ships"] = drift::LateField::RunningShips(*field.scene);
}
BENCHMARK(BM_LateFieldFrameAugmentsFitted)->Iterations(kFramesPerRepetition)->Repetitions(15)->Unit(benchmark::kMillisecond);

}  // namespace
