/*
 * Draws a scene into an offscreen target and copies its pixels into a Picture for tests to
 * measure.
 */
#include "RenderHarness.h"

#include "platform/engine/Scene.h"

namespace drift {

Color Picture::At(int x, int y) const {
    // Four bytes a pixel, rows packed: at width 540, (2, 1) starts at byte 2168. The point must
    // lie inside the picture.
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Color Picture::Mean(int x0, int y0, int x1, int y1) const {
    Color sum{0, 0, 0, 0};
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            Color c = At(x, y);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
    // An empty box returns zeros instead of dividing by zero.
    return n ? Color{sum.r / n, sum.g / n, sum.b / n, sum.a / n} : sum;
}

void Picture::Save(const std::string& name) const {
    WritePng(std::string(DRIFT_TEST_OUTPUT_DIR) + "/" + name, width, height, rgba);
}

// frame_ draws through target_'s renderer, so target_ must stay declared first.
RenderHarness::RenderHarness(int width, int height) : target_(width, height), frame_(target_.renderer()) {}

Picture RenderHarness::Render(Scene& scene, double realTime) {
    frame_.Render(scene, target_.width(), target_.height(), realTime);
    return {target_.width(), target_.height(), target_.ReadRgba()};
}

}  // namespace drift
