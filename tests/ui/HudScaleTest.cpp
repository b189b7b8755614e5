#include "ui/HudScale.h"

#include <gtest/gtest.h>

#include <limits>

#include "ui/input/ViewMapping.h"

namespace drift {
namespace {

// Above 100 % the HUD takes what the canvas leaves beside the phone's width and above its lowest
// height; at 100 % and below (the whole canvas is scaled then) and for nonsense it stays at 1.
TEST(HudScale, TakesTheAskedScaleAsFarAsTheCanvasHasRoom) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int w, h;
        float asked, taken;
    } cases[] = {{540, 960, 1.5f, 1.0f},     {540, 960, 1.25f, 1.0f},  {1920, 1080, 1.25f, 1.25f},
                 {1920, 1080, 1.5f, 1.5f},   {1280, 720, 1.5f, 1.5f},  {1000, 1000, 1.5f, 1.5f},
                 {600, 900, 1.5f, 1280.0f / 1080}, {1920, 1080, 0.75f, 1.0f}, {1920, 1080, 1.0f, 1.0f},
                 {1920, 1080, nan, 1.0f},    {1920, 1080, -2.0f, 1.0f}};
    for (const Case& c : cases) {
        const Vec2 canvas = ViewMapping::CanvasSize(c.w, c.h);
        EXPECT_FLOAT_EQ(HudScale::For(canvas, c.asked), c.taken) << c.w << "x" << c.h << " at " << c.asked;
    }
}

}  // namespace
}  // namespace drift
