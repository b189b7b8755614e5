// Frames of the late field (LateField: 150 asteroids, 60 outposts x 12 ships on their trip loops,
// cargo runs under way), plain, with the upgrades screen open, whose panels refresh once a second, and
// with a research running and its screen open, and with the boosts running.
// One iteration is one 1/60 s frame; each repetition runs 1200 frames (20 s of game time), so the
// screen's refresh is in every repetition twenty times, amortised over its frames. Each benchmark
// builds its field once; repetitions carry on with the same field.
#include <memory>

#include <benchmark/benchmark.h>

#include "boosts/BonusManager.h"
#include "boosts/BoostManager.h"
#include "boosts/EventPather.h"
#include "core/CurrencyController.h"
#include "fleet/ResearchManager.h"
#include "records/AchievementController.h"
#include "fleet/ShipManager.h"
#include "platform/engine/Scene.h"
#include "scene/LateField.h"
#include "rewards/CoinBurster.h"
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

// The first research item with a level left to research (the late field's cargo items are at their last).
int OpenResearch() {
    drift::ResearchManager* research = drift::ResearchManager::Instance();
    for (int i = 0; i < research->ItemCount(); ++i)
        if (!research->AtMax(i)) return i;
    return 0;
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

// A research running (its end on the trusted clock, which frames do not move) with the research
// screen open: the countdowns and the rows refresh on every second tick.
drift::Scene& FieldResearching() {
    static std::unique_ptr<drift::Scene> scene = [] {
        auto s = MakeLateField(3);
        drift::CurrencyController::Instance()->AddCurrency(1e9, drift::CurrencyType::Gold, false);
        drift::ResearchManager* research = drift::ResearchManager::Instance();
        research->StartResearch(OpenResearch());
        research->OpenResearchScreen();
        s->Advance(1);  // the screen's opening
        return s;
    }();
    return *scene;
}

// A research running (the HUD button counts it down) with the achievements screen open: its rows
// refresh once a second.
drift::Scene& FieldResearchingWithAchievements() {
    static std::unique_ptr<drift::Scene> scene = [] {
        auto s = MakeLateField(4);
        drift::CurrencyController::Instance()->AddCurrency(1e9, drift::CurrencyType::Gold, false);
        drift::ResearchManager::Instance()->StartResearch(OpenResearch());
        drift::AchievementController::Instance()->OpenScreen();
        s->Advance(1);  // the screen's opening
        return s;
    }();
    return *scene;
}

// Rewards raining in: a five-coin gold burst starts every third frame from across the screen, so with
// two-second flights 40 bursts, 200 pictures, are always in the air (pooled after the first round).
drift::Scene& FieldWithBursts() {
    static std::unique_ptr<drift::Scene> scene = MakeLateField(5);
    return *scene;
}

void StartBurst(int i) {
    const float x = float((i * 137) % 1080), y = float((i * 271) % 1920);
    drift::CoinBurster::Instance()->NewBurst(drift::CurrencyType::Gold, drift::Vec2{x, y}, 5, 1);
}

// A UFO boost (mining speed) and the double-income bonus running over fitted augments, with their HUD countdowns and the
// bonus's sparkles over every outpost, and a UFO crossing with its trail (slowed so it stays on its
// route for every repetition). Their ends are on the trusted clock, which frames do not move.
drift::Scene& FieldBoosted() {
    static std::unique_ptr<drift::Scene> scene = [] {
        auto s = MakeLateField(5);
        drift::LateField::FitEveryAugmentSlot(*s);  // every open augment slot fitted too
        drift::BoostManager* boosts = drift::BoostManager::Instance();
        boosts->boostType = drift::BoostType::MineSpeed;
        boosts->multiplier = 2;
        boosts->secondsToRun = 3600;
        boosts->SetState(drift::BoostState::Running);
        drift::BonusManager* bonus = drift::BonusManager::Instance();
        bonus->minutesToRun = 60;
        bonus->SetState(drift::BoostState::Running);
        boosts->eventPath->travelSpeed = 0.01f;
        boosts->eventPath->Setup();
        s->Advance(1);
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

void BM_LateFieldFrameResearching(benchmark::State& state) {
    drift::Scene& scene = FieldResearching();
    scene.MakeActive();
    drift::ResearchManager* research = drift::ResearchManager::Instance();
    if (!research->isResearching || !research->researchScreen || !research->researchScreen->IsOpen()) {
        state.SkipWithError("no research running with its screen open");
        return;
    }
    RunFrames(state, scene);
}
BENCHMARK(BM_LateFieldFrameResearching)->Iterations(kFramesPerRepetition)->Repetitions(15)->Unit(benchmark::kMillisecond);

void BM_LateFieldFrameResearchingAchievementsOpen(benchmark::State& state) {
    drift::Scene& scene = FieldResearchingWithAchievements();
    scene.MakeActive();
    drift::ResearchManager* research = drift::ResearchManager::Instance();
    drift::AchievementController* achievements = drift::AchievementController::Instance();
    if (!research->isResearching || !achievements->achievementScreen || !achievements->achievementScreen->IsOpen()) {
        state.SkipWithError("no research running with the achievements screen open");
        return;
    }
    RunFrames(state, scene);
}
BENCHMARK(BM_LateFieldFrameResearchingAchievementsOpen)
    ->Iterations(kFramesPerRepetition)
    ->Repetitions(15)
    ->Unit(benchmark::kMillisecond);

void BM_LateFieldFrameBurstsInFlight(benchmark::State& state) {
    drift::Scene& scene = FieldWithBursts();
    scene.MakeActive();
    drift::CoinBurster* burster = drift::CoinBurster::Instance();
    if (!burster || !burster->parentTransform) {
        state.SkipWithError("no burster with a picture layer");
        return;
    }
    static int started = 0;
    if (started == 0) {  // fill the air first
        for (int f = 0; f < 120; ++f) {
            if (f % 3 == 0) StartBurst(started++);
            scene.Step(kFrame);
        }
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 3 == 0) StartBurst(started++);
        scene.Step(kFrame);
    }
    state.counters["pictures_in_flight"] = burster->PicturesInFlight();
    state.counters["pictures_made"] = burster->PicturesMade();
}
BENCHMARK(BM_LateFieldFrameBurstsInFlight)->Iterations(kFramesPerRepetition)->Repetitions(15)->Unit(benchmark::kMillisecond);
void BM_LateFieldFrameBoosted(benchmark::State& state) {
    drift::Scene& scene = FieldBoosted();
    scene.MakeActive();
    const drift::BoostManager* boosts = drift::BoostManager::Instance();
    const drift::BonusManager* bonus = drift::BonusManager::Instance();
    if (boosts->boostState != drift::BoostState::Running || bonus->state != drift::BoostState::Running ||
        !boosts->eventPath->pathing) {
        state.SkipWithError("the boost, the bonus and the UFO are not all running");
        return;
    }
    RunFrames(state, scene);
}
BENCHMARK(BM_LateFieldFrameBoosted)->Iterations(kFramesPerRepetition)->Repetitions(15)->Unit(benchmark::kMillisecond);

}  // namespace
