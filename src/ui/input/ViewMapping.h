#pragma once
// Where the canvas and the field land in the output image. The canvas is 1920 reference pixels high
// (y up) and as wide as the output's shape, at least 1080 (the phone's portrait shape): a portrait
// output gets the 1080x1920 canvas, scaled uniformly to fit and centred; a wider one gets a wider
// canvas that fills it (see CanvasSize). The field fills the whole output through the camera.
// The player's interface scale multiplies the canvas's scale (never the field's), about the output's
// centre, as far as the whole canvas still fits the output: beyond that it is clamped.
#include "platform/engine/Math.h"
#include "ui/input/PixelMap.h"

namespace drift {

class Camera;
class Scene;

class ViewMapping {
public:
    static constexpr Vec2 kReference{1080, 1920};

    // The canvas for an output of width x height pixels: kReference.y high and, where the output is
    // wider than the reference's shape, as wide as the output's shape.
    static Vec2 CanvasSize(int outputWidth, int outputHeight);

    ViewMapping() = default;
    ViewMapping(int outputWidth, int outputHeight, float interfaceScale = 1);
    // The mapping the scene's player sees: its interface-scale preference applied (and handed to the
    // scene's camera, whose screen positions of world points follow the drawn canvas).
    static ViewMapping ForScene(int outputWidth, int outputHeight, Scene& scene);

    int width() const { return width_; }
    int height() const { return height_; }
    // The canvas this output shows (CanvasSize of the output).
    Vec2 canvasSize() const { return canvasSize_; }
    // Canvas reference pixels to output pixels.
    const PixelMap& canvas() const { return canvas_; }
    // World units to output pixels through the camera (a default view of size 5 at the origin
    // when there is no camera).
    PixelMap World(const Camera* camera) const;
    // An output pixel (y down) in canvas reference pixels (y up).
    Vec2 OutputToCanvas(float x, float y) const { return canvas_.Invert({x, y}); }
    // The interface scale asked for and the one in effect after the fit clamp.
    float requestedScale() const { return requested_; }
    float interfaceScale() const { return effective_; }
    // The largest interface scale at which the whole canvas fits this output.
    float LargestFittingScale() const;

private:
    int width_ = 1, height_ = 1;
    Vec2 canvasSize_ = kReference;
    float fit_ = 1;  // output pixels per reference pixel with the canvas fitted, the field's scale
    float requested_ = 1, effective_ = 1;
    PixelMap canvas_;
};

}  // namespace drift
