#pragma once
// Rewards that fly: a test scene's burster with the shipped burst templates (a currency without one
// pays nothing), and a wait until every burst in the air has landed and paid.
#include <string>

#include "support/RunUntil.h"
#include "platform/engine/Scene.h"
#include "rewards/BurstSettings.h"
#include "rewards/CoinBurster.h"

namespace drift::test {

inline CoinBurster* WithShippedBursts(CoinBurster* burster) {
    burster->settings = BurstSettings::LoadFile(std::string(DRIFT_DATA_DIR) + "/bursts.json");
    return burster;
}

// Steps the scene until nothing is in flight; the game seconds it took, or -1 after maxSeconds.
inline double UntilBurstsLand(Scene& scene, double maxSeconds = 5) {
    CoinBurster* burster = scene.Instance<CoinBurster>();
    return RunUntil(scene, [burster] { return !burster || burster->InFlight().empty(); }, maxSeconds);
}

}  // namespace drift::test
