#pragma once
// The boosts' own uniform source, one per scene: the UFO's delays, routes and draws take their
// numbers from here, so its coming and going leaves the field's own sequence (rock names, yields,
// debris) exactly as it was. Seeded alike in every scene, so a command stream still replays.
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"

namespace drift {

struct BoostRandom {
    static constexpr uint64_t kSeed = 0x0B0057;
    Random random{kSeed};

    static Random& Of(Scene& scene) { return scene.Statics<BoostRandom>().random; }
};

}  // namespace drift
