#pragma once
// Heading (rotation about the view axis, degrees, 0 = up) that points an object at a target.
#include <cmath>

#include "platform/engine/Math.h"

namespace drift {

inline float BearingDegrees(Vec3 from, Vec3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kRad2Deg - 90.0f;
}

}  // namespace drift
