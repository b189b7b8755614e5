#pragma once
// What the frame needs from the game beyond its components: the fog of war (the game manager's fog
// centre and radius, on the layer of its fog object), the blur behind open screens (the background
// blur's current amount) and the galaxy transition's amount.
// Read once per frame; a scene without those managers has no fog and no blur.
#include <optional>

#include "platform/engine/Math.h"

namespace drift {

class GameObject;
class Scene;

struct SceneEffects {
    struct Fog {
        Vec3 centre;
        float radius;
        const GameObject* object;  // whose layer the fog is drawn on
    };
    std::optional<Fog> fog;
    float blur = 0;        // 0..1 of the full blur
    float transition = 0;  // the galaxy transition's amount, 0 when none runs

    static SceneEffects Read(Scene& scene);
};

}  // namespace drift
