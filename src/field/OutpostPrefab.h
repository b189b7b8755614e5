#pragma once
// Recipe of an outpost: hub, 12 docking points in a ring (each facing outwards), the cargo bay
// (a route end with its handle), the cargo ship (hidden until a run), the drawn route (optional) and
// one marker per augment slot. The game manager places it under an asteroid's outpost anchor and
// calls Setup or Load, then SetupMiningShips.
#include "platform/engine/Scene.h"

namespace drift {

class OutpostPrefab {
public:
    struct Options {
        float dockRadius = 0.75f;         // docking ring around the hub
        float bayHandleDistance = 1.5f;   // how far the route leaves the bay before it curves
        bool routeLine = true;
    };
    static GameObject* Build(Scene& scene, GameObject* parent);
    static Prefab With(Options options);

private:
    static GameObject* BuildWith(Scene& scene, GameObject* parent, const Options& options);
};

}  // namespace drift
