#pragma once
// Bézier evaluation. A route runs from start.Point via start.Handle and end.Handle to end.Point.
#include "platform/engine/Math.h"

namespace drift {

class BezierPoint;
class BezierHolder;

class BezierCurve {
public:
    static Vec3 GetCubicBezier(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
    static Vec3 GetBezier(float t, Vec3 p0, Vec3 p1, Vec3 p2);
    static Vec3 InterpolatePos(const BezierPoint& start, const BezierPoint& end, float t);
    static Vec3 InterpolatePos(const BezierHolder& start, const BezierHolder& end, float t);
};

}  // namespace drift
