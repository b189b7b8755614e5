/*
 * Evaluates Bézier curves in Bernstein form, as sums of points weighted by powers of t and 1 - t.
 * Both InterpolatePos overloads feed an end pair into GetCubicBezier in the order point, handle,
 * handle, point.
 */
#include "field/BezierCurve.h"

#include "field/BezierHolder.h"
#include "field/BezierPoint.h"

namespace drift {

Vec3 BezierCurve::GetCubicBezier(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    float u = 1 - t;
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8; they add up to 1 for any t, and t is not
    // clamped.
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vec3 BezierCurve::GetBezier(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

Vec3 BezierCurve::InterpolatePos(const BezierPoint& start, const BezierPoint& end, float t) {
    return GetCubicBezier(t, start.Point(), start.Handle(), end.Handle(), end.Point());
}

Vec3 BezierCurve::InterpolatePos(const BezierHolder& start, const BezierHolder& end, float t) {
    return GetCubicBezier(t, start.Point(), start.Handle(), end.Handle(), end.Point());
}

}  // namespace drift
