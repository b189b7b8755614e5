#pragma once
// A route end as plain values (no scene object): a point and its handle.
#include <cmath>

#include "platform/engine/Math.h"

namespace drift {

class BezierHolder {
public:
    BezierHolder(Vec3 point, Vec3 handle) : point_(point), handle_(handle) {}
    // Handle = position + (sin angle, cos angle, 0) x distance; angle in degrees, 0 = up.
    BezierHolder(Vec3 position, float angleDegrees, float distance)
        : point_(position),
          handle_(position + Vec3{std::sin(angleDegrees * kDeg2Rad), std::cos(angleDegrees * kDeg2Rad), 0} *
                                 distance) {}

    Vec3 Point() const { return point_; }
    Vec3 Handle() const { return handle_; }

private:
    Vec3 point_, handle_;
};

}  // namespace drift
