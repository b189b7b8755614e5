/*
 * Computes the shader values for the fog and background from the camera's zoom and position. Both
 * entry points correct the circle's centre for the aspect; only a zoom change recomputes its
 * radius term, which is 0 at zoom 0 to avoid dividing by zero.
 */
#include "field/FogOfWar.h"

namespace drift {

Vec2 FogOfWar::RevealerCentre(Vec2 viewport, float aspect) {
    return {(1 - aspect) * 0.5f + aspect * viewport.x, viewport.y};
}

void FogOfWar::ApplyZoom(float zoom, float radius, Vec2 centreViewport, float aspect) {
    backgroundCameraSize = zoom / 25;
    objectScale = 2 * zoom;
    const Vec2 c = RevealerCentre(centreViewport, aspect);
    revealer = {c.x, c.y, 0, zoom != 0 ? radius / zoom * 0.5f : 0};
}

void FogOfWar::ApplyMove(Vec3 cameraPosition, Vec2 centreViewport, float aspect) {
    backgroundPosition = cameraPosition;
    const Vec2 c = RevealerCentre(centreViewport, aspect);
    revealer[0] = c.x;
    revealer[1] = c.y;
}

}  // namespace drift
