#pragma once
// The fog of war and the field's background as the front-end draws them: the shader values the game
// manager keeps in step with the camera. The revealed circle is centred on the field's centre.
#include <array>

#include "platform/engine/Math.h"

namespace drift {

struct FogOfWar {
    Vec3 backgroundPosition{};        // background "_Position": the camera's position
    float backgroundCameraSize = 0;   // background "_CameraSize": zoom / 25
    float objectScale = 0;            // background and fog objects are scaled to 2 x zoom
    // fog "_Revealer": centre x (aspect-corrected), centre y (viewport), 0, radius term.
    std::array<float, 4> revealer{};

    // x' = (1 - a) x 0.5 + a x viewport.x with a = width / height; y = viewport.y.
    static Vec2 RevealerCentre(Vec2 viewport, float aspect);

    // A zoom change: every value but the background position; radius term = radius / zoom x 0.5.
    void ApplyZoom(float zoom, float radius, Vec2 centreViewport, float aspect);
    // A camera move: the background position and the revealer's centre; its radius term is kept.
    void ApplyMove(Vec3 cameraPosition, Vec2 centreViewport, float aspect);
};

}  // namespace drift
