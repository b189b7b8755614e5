#pragma once
// One live particle of an emitter, in world space.
#include "platform/engine/Math.h"

namespace drift {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    Color colour;
    float size = 0.05f;
};

}  // namespace drift
