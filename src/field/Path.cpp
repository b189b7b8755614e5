/*
 * Turns a cubic curve into a queue of straight pieces and walks along them by distance. The
 * constructor samples the curve and moves the first piece into current_; TraversePath uses that
 * piece up, then pulls the next from the queue. Pieces are not put back, so a Path serves one
 * trip.
 */
#include "field/Path.h"

#include <cmath>

#include "field/BezierCurve.h"
#include "field/BezierHolder.h"
#include "field/BezierPoint.h"

namespace drift {

Path::Path(const BezierPoint& start, const BezierPoint& end)
    : Path(start.Point(), start.Handle(), end.Handle(), end.Point()) {}

Path::Path(const BezierHolder& start, const BezierHolder& end)
    : Path(start.Point(), start.Handle(), end.Handle(), end.Point()) {}

Path::Path(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    // A straight distance of 2.1 gives ceil(8.4) = 9 pieces; a strongly bent route between the
    // same ends has as many, only longer.
    int n = int(std::ceil(Vec3::Distance(p0, p3) * 4));
    segmentCount_ = n;
    for (int k = 0; k < n; ++k) {
        PathSegement s;
        s.start = BezierCurve::GetCubicBezier(float(k) / n, p0, p1, p2, p3);
        s.end = BezierCurve::GetCubicBezier(float(k + 1) / n, p0, p1, p2, p3);
        s.length = Vec3::Distance(s.start, s.end);
        queue_.push_back(s);
    }
    if (!queue_.empty()) {
        current_ = queue_.front();
        queue_.pop_front();
    }
}

bool Path::TraversePath(float distance, Vec3& position) {
    if (!current_) {
        position = {};
        return true;
    }
    // Iterative form of "carry the excess into the next piece".
    for (;;) {
        PathSegement& s = *current_;
        // With 0.2 of 0.25 travelled, a step of 0.1 finishes the piece and carries 0.05 on.
        // Landing exactly on the end does not count as passing it, so that call still returns
        // false.
        if (s.currentDist + distance > s.length) {
            position = s.end;
            distance = s.currentDist + distance - s.length;
            s.currentDist = s.length;
            if (queue_.empty()) return true;
            current_ = queue_.front();
            queue_.pop_front();
            continue;
        }
        s.currentDist += distance;
        position = s.length > 0 ? mathf::Lerp(s.start, s.end, s.currentDist / s.length) : s.end;
        return false;
    }
}

}  // namespace drift
