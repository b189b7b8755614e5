// The chance of victory of the largest challenge the content can hold: five copies of the strongest
// ship at its last level boundary (the most faces a die can have) against the target of the highest
// challenge rating of the stories, with the widest fleet's highest draw. One iteration is one count.
#include <algorithm>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "expeditions/DiceOdds.h"
#include "expeditions/EventStory.h"
#include "fleet/ShipCatalogue.h"
#include "scene/SceneContent.h"

namespace {

void BM_ExpeditionOddsLargest(benchmark::State& state) {
    const std::string data = drift::SceneContent::DefaultDataDir();
    const drift::ShipCatalogue ships = drift::ShipCatalogue::Load(data + "/ships.json");
    int32_t faces = 1;
    for (const drift::Ship& ship : ships.ships)
        faces = std::max(faces, ship.baseCombatEffect + int32_t(ships.boundaries.levels().size()));
    int32_t rating = 1;
    for (const drift::EventStage& stage : drift::EventStory::LoadFile(data + "/expeditions.json"))
        if (stage.stageType == drift::EventStageType::Challenge) rating = std::max(rating, stage.challengeRating);
    const std::vector<int32_t> dice(5, faces);
    // The target's formula at r = 0.5, the middle of the enumeration's hardest range.
    const int32_t target = int32_t(std::ceil(0.5f * float(5 * faces) + float(rating - 1) * 0.333f));
    for (auto _ : state) {
        int32_t percent = drift::DiceOdds::ShownPercent(dice, target);
        benchmark::DoNotOptimize(percent);
    }
    state.counters["faces"] = faces;
    state.counters["target"] = target;
}
BENCHMARK(BM_ExpeditionOddsLargest)->Repetitions(10);

}  // namespace
