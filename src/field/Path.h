#pragma once
// A Bézier route cut into straight pieces (four per unit of straight-line distance) for travel at a
// steady speed. Coincident ends give a path with no pieces, which is at its end at once.
#include <deque>
#include <optional>

#include "field/PathSegement.h"

namespace drift {

class BezierPoint;
class BezierHolder;

class Path {
public:
    Path(const BezierPoint& start, const BezierPoint& end);
    Path(const BezierHolder& start, const BezierHolder& end);
    Path(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

    // Moves on by distance, carrying what overshoots a piece into the next ones. Returns true once the
    // end is reached (position = the route's end), or at once with position (0, 0, 0) for an empty path.
    bool TraversePath(float distance, Vec3& position);

    int SegmentCount() const { return segmentCount_; }
    const std::optional<PathSegement>& currentSegment() const { return current_; }

private:
    std::deque<PathSegement> queue_;
    std::optional<PathSegement> current_;
    int segmentCount_ = 0;
};

}  // namespace drift
