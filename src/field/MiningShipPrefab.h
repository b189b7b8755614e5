#pragma once
// Recipe of a mining ship: the ship (scaled to 0.15, so its laser reach is in world units) with its
// body, laser line and impact marker. Outposts instantiate it once per ship slot.
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Scene.h"

namespace drift {

class MiningShipPrefab {
public:
    static GameObject* Build(Scene& scene, GameObject* parent);
    // The same recipe with the scene's easing curves.
    static Prefab With(AnimationCurve speedCurve, AnimationCurve rotationCurve);
};

}  // namespace drift
