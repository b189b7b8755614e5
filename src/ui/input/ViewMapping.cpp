/*
 * Maps a window to a canvas of fixed height and to the camera's world, as two scale-and-offset
 * maps into output pixels. The constructor fits and centres the canvas; World builds on that fit
 * and centre, so the field stays centred with the interface but keeps its size when the interface
 * scale changes.
 */
#include "ui/input/ViewMapping.h"

#include <algorithm>
#include <cmath>

#include "core/ReadabilityPrefs.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Prefs.h"
#include "platform/services/Services.h"

namespace drift {

Vec2 ViewMapping::CanvasSize(int outputWidth, int outputHeight) {
    const float w = float(std::max(outputWidth, 1)), h = float(std::max(outputHeight, 1));
    // Whole pixels, so a window that keeps its size keeps its canvas to the last bit.
    return {std::max(kReference.x, std::round(kReference.y * w / h)), kReference.y};
}

ViewMapping::ViewMapping(int outputWidth, int outputHeight, float interfaceScale)
    : width_(std::max(outputWidth, 1)), height_(std::max(outputHeight, 1)), canvasSize_(CanvasSize(width_, height_)) {
    fit_ = std::min(float(width_) / canvasSize_.x, float(height_) / canvasSize_.y);
    // NaN, infinity, zero and negative scales fall back to 1, since inverting the canvas map
    // divides by this scale.
    requested_ = std::isfinite(interfaceScale) && interfaceScale > 0 ? interfaceScale : 1;
    effective_ = std::min(requested_, LargestFittingScale());
    const float s = fit_ * effective_;
    float left = (float(width_) - canvasSize_.x * s) * 0.5f;
    float top = (float(height_) - canvasSize_.y * s) * 0.5f;
    canvas_ = {s, -s, left, top + canvasSize_.y * s};
}

float ViewMapping::LargestFittingScale() const {
    // fit_ is already the smaller of these two ratios, so room is 1 apart from rounding: a
    // requested 1.5 takes effect as 1, while 0.8 stays 0.8.
    const float room = std::min(float(width_) / (canvasSize_.x * fit_), float(height_) / (canvasSize_.y * fit_));
    return std::max(room, 1.0f);  // rounding never clamps below the fitted canvas
}

ViewMapping ViewMapping::ForScene(int outputWidth, int outputHeight, Scene& scene) {
    const IPrefs* prefs = scene.services().prefs.get();
    ViewMapping view(outputWidth, outputHeight, prefs ? ReadabilityPrefs::Scale(*prefs) : 1.0f);
    if (Camera* camera = scene.Instance<Camera>()) camera->canvasZoom = view.interfaceScale();
    return view;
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
    // Without a camera the size is 5, so ten world units span the height of the fitted canvas.
    float s = fit_ * canvasPerUnit;
    Vec2 centre = canvas_.Apply(canvasSize_ * 0.5f);
    return {s, -s, centre.x - pos.x * s, centre.y + pos.y * s};
}

}  // namespace drift
