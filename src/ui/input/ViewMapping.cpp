#include "ui/input/ViewMapping.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace drift {

Vec2 ViewMapping::CanvasSize(int outputWidth, int outputHeight) {
    const float w = float(std::max(outputWidth, 1)), h = float(std::max(outputHeight, 1));
    // Whole pixels, so a window that keeps its size keeps its canvas to the last bit.
    return {std::max(kReference.x, std::round(kReference.y * w / h)), kReference.y};
}

ViewMapping::ViewMapping(int outputWidth, int outputHeight)
    : width_(std::max(outputWidth, 1)), height_(std::max(outputHeight, 1)), canvasSize_(CanvasSize(width_, height_)) {
    float s = std::min(float(width_) / canvasSize_.x, float(height_) / canvasSize_.y);
    float left = (float(width_) - canvasSize_.x * s) * 0.5f;
    float top = (float(height_) - canvasSize_.y * s) * 0.5f;
    canvas_ = {s, -s, left, top + canvasSize_.y * s};
}

PixelMap ViewMapping::World(const Camera* camera) const {
    Vec3 pos{};
    float size = 5;
    if (camera) {
        pos = camera->Position();
        size = std::max(camera->orthographicSize, 1e-4f);
    }
    // The camera's viewport is stretched over the canvas height, centre on centre.
    float canvasPerUnit = canvasSize_.y / (2 * size);
    float s = canvas_.sx * canvasPerUnit;
    Vec2 centre = canvas_.Apply(canvasSize_ * 0.5f);
    return {s, -s, centre.x - pos.x * s, centre.y + pos.y * s};
}

}  // namespace drift
