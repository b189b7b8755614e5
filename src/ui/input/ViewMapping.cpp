#include "ui/input/ViewMapping.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace drift {

ViewMapping::ViewMapping(int outputWidth, int outputHeight)
    : width_(std::max(outputWidth, 1)), height_(std::max(outputHeight, 1)) {
    float s = std::min(float(width_) / kReference.x, float(height_) / kReference.y);
    float left = (float(width_) - kReference.x * s) * 0.5f;
    float top = (float(height_) - kReference.y * s) * 0.5f;
    canvas_ = {s, -s, left, top + kReference.y * s};
}

PixelMap ViewMapping::World(const Camera* camera) const {
    Vec3 pos{};
    float size = 5;
    if (camera) {
        pos = camera->Position();
        size = std::max(camera->orthographicSize, 1e-4f);
    }
    // The camera's viewport is stretched over the canvas height, centre on centre.
    float canvasPerUnit = kReference.y / (2 * size);
    float s = canvas_.sx * canvasPerUnit;
    Vec2 centre = canvas_.Apply(Vec2{kReference.x * 0.5f, kReference.y * 0.5f});
    return {s, -s, centre.x - pos.x * s, centre.y + pos.y * s};
}

}  // namespace drift
