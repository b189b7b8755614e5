#pragma once
// Where the canvas and the field land in the output image. The canvas (reference resolution
// 1080x1920, y up) is scaled uniformly to fit the output and centred; the field fills the whole
// output through the camera, so a window wider than the phone's shape shows more field, not bars.
#include "platform/engine/Math.h"
#include "ui/input/PixelMap.h"

namespace drift {

class Camera;

class ViewMapping {
public:
    static constexpr Vec2 kReference{1080, 1920};

    ViewMapping() = default;
    ViewMapping(int outputWidth, int outputHeight);

    int width() const { return width_; }
    int height() const { return height_; }
    // Canvas reference pixels to output pixels.
    const PixelMap& canvas() const { return canvas_; }
    // World units to output pixels through the camera (a default view of size 5 at the origin
    // when there is no camera).
    PixelMap World(const Camera* camera) const;
    // An output pixel (y down) in canvas reference pixels (y up).
    Vec2 OutputToCanvas(float x, float y) const { return canvas_.Invert({x, y}); }

private:
    int width_ = 1, height_ = 1;
    PixelMap canvas_;
};

}  // namespace drift
