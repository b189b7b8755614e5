#pragma once
// The real main scene brought to the middle of a game without a player: rocks scanned, outposts on
// the nearest ones with ships in their slots, the station mining, some time run so ships fly and
// cargo ships travel. For the front-end's pictures and timings.
#include <memory>

#include "platform/engine/Scene.h"
#include "platform/services/Services.h"

namespace drift {

struct MidGame {
    // outposts: how many to build (on the asteroids nearest the field's centre); ships per outpost.
    // services: the headless fakes when not given.
    static std::unique_ptr<Scene> Build(int outposts, int shipsPerOutpost, double seconds, uint64_t seed = 11,
                                        std::unique_ptr<Services> services = nullptr);
};

}  // namespace drift
