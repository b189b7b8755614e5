#pragma once
// The drawn cargo route: a polyline from the route's end back to its start at z = 1, whose dashes
// crawl along it (offset) and which fades in with the zoom. The front-end draws `points` with
// `totalLength`, `offset` and `opacity` (the line shader's "_TotalLength", "_Offset", "_Opacity").
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace drift {

class BezierPoint;

class PathLine : public Component {
public:
    float speed = 0.25f;
    float minZoom = 10, maxZoom = 20;
    float totalLength = 1;
    float offset = 0;
    float opacity = 1;
    std::vector<Vec3> points;

    void Setup(const BezierPoint& start, const BezierPoint& end);
    // ceil(straight distance / 1.5) points along the route from end to start, each at z = 1.
    static std::vector<Vec3> GetLinePoints(const BezierPoint& start, const BezierPoint& end);
    // Length of that polyline.
    static float GetTotalDistance(const BezierPoint& start, const BezierPoint& end);
    // opacity = clamp01((zoom - minZoom) / (maxZoom - minZoom)).
    void RefreshZoom(float zoom);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    static float Length(const std::vector<Vec3>& pts);
    ScopedSubscription<float> zoomSubscription_;
};

}  // namespace drift
