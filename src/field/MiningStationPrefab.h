#pragma once
// Recipe of the mining station: the manager object with the station body below it (hidden until a
// target is chosen), its laser line and impact marker.
#include "platform/engine/Scene.h"

namespace drift {

class MiningStationPrefab {
public:
    static GameObject* Build(Scene& scene, GameObject* parent);
};

}  // namespace drift
