#pragma once
// The boosts' own uniform source, one per scene: the UFO's delays, routes, draws and particles take
// their numbers from here, so its coming and going leaves the field's own sequence (rock names,
// yields, debris) exactly as it was. It is seeded at its first use from a copy of the scene's
// generator (the scene's own draws are untouched), so a scene seed and a command stream still replay
// the same UFOs.
#include <climits>
#include <cstdint>

#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"

namespace drift {

struct BoostRandom {
    Random random;
    bool seeded = false;

    static Random& Of(Scene& scene) {
        BoostRandom& r = scene.Statics<BoostRandom>();
        if (!r.seeded) {
            Random copy = scene.random();
            const uint64_t high = uint64_t(copy.Range(0, INT_MAX)), low = uint64_t(copy.Range(0, INT_MAX));
            r.random.Seed((high << 31 ^ low) ^ 0x0B0057ULL);
            r.seeded = true;
        }
        return r.random;
    }
};

}  // namespace drift
