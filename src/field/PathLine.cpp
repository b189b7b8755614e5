/*
 * Samples the route between two bezier points into a polyline and keeps the values needed to draw
 * it. Setup stores the points and their length together, Update advances the dash offset, and zoom
 * events set the opacity while the component is enabled.
 */
#include "field/PathLine.h"

#include <cmath>

#include "field/BezierCurve.h"
#include "field/BezierPoint.h"
#include "field/GameManagerStatics.h"
#include "platform/engine/Scene.h"

namespace drift {

std::vector<Vec3> PathLine::GetLinePoints(const BezierPoint& start, const BezierPoint& end) {
    // A distance of 4 gives ceil(2.67) = 3 points, at t = 0, 0.5 and 1; coincident ends give none.
    int m = int(std::ceil(Vec3::Distance(start.Point(), end.Point()) / 1.5f));
    std::vector<Vec3> pts;
    pts.reserve(size_t(std::max(m, 0)));
    for (int i = 0; i < m; ++i) {
        // A single point would sit at 0 / 0; put it at the route's end instead.
        float t = m > 1 ? float(i) / float(m - 1) : 0.0f;
        Vec3 p = BezierCurve::GetCubicBezier(t, end.Point(), end.Handle(), start.Handle(), start.Point());
        p.z = 1;
        pts.push_back(p);
    }
    return pts;
}

float PathLine::Length(const std::vector<Vec3>& pts) {
    float total = 0;
    for (size_t i = 1; i < pts.size(); ++i) total += Vec3::Distance(pts[i - 1], pts[i]);
    return total;
}

// Sums the chords between the sampled points, so ends at most 1.5 apart, with one point or none,
// measure 0.
float PathLine::GetTotalDistance(const BezierPoint& start, const BezierPoint& end) {
    return Length(GetLinePoints(start, end));
}

void PathLine::Setup(const BezierPoint& start, const BezierPoint& end) {
    points = GetLinePoints(start, end);
    totalLength = Length(points);
}

void PathLine::RefreshZoom(float zoom) { opacity = mathf::InverseLerp(minZoom, maxZoom, zoom); }

void PathLine::OnEnable() {
    zoomSubscription_.Bind(scene().Statics<GameManagerStatics>().OnZoomChange, [this](float z) { RefreshZoom(z); });
}

// The handler captures this, so the subscription must not outlive the component.
void PathLine::OnDisable() { zoomSubscription_.Reset(); }
void PathLine::OnDestroy() { zoomSubscription_.Reset(); }

void PathLine::Update() { offset += time().deltaTime * speed; }

}  // namespace drift
