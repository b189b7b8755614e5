#pragma once
// One straight piece of a travelled route.
#include "platform/engine/Math.h"

namespace drift {

struct PathSegement {
    Vec3 start, end;
    float length = 0;
    float currentDist = 0;  // already travelled on this piece
};

}  // namespace drift
