#include "ui/input/ViewMapping.h"

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace drift {
namespace {

// The canvas keeps the reference height; a window wider than the phone's shape widens it, a
// narrower one keeps the reference width.
TEST(ViewMapping, CanvasFollowsTheOutputsShape) {
    struct Case {
        int w, h;
        float canvasWidth;
    };
    const Case cases[] = {
        {540, 960, 1080},    // the portrait window
        {1080, 1920, 1080},  // the reference itself
        {500, 1000, 1080},   // narrower than the phone: letterboxed as before
        {1280, 720, 3413},   // 16:9 landscape
        {1920, 1080, 3413},
        {1000, 1000, 1920},  // square
        {2560, 1080, 4551},  // ultra-wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const Vec2 canvas = ViewMapping::CanvasSize(c.w, c.h);
        EXPECT_FLOAT_EQ(canvas.x, c.canvasWidth);
        EXPECT_FLOAT_EQ(canvas.y, 1920);
        EXPECT_EQ(ViewMapping(c.w, c.h).canvasSize().x, canvas.x);
    }
}

// A landscape canvas fills the output edge to edge; the portrait one is unchanged (scaled by half at
// 540x960, corner on corner).
TEST(ViewMapping, WideCanvasFillsTheOutput) {
    const ViewMapping wide(1280, 720);
    const Vec2 bottomLeft = wide.canvas().Apply({0, 0});
    const Vec2 topRight = wide.canvas().Apply(wide.canvasSize());
    EXPECT_NEAR(bottomLeft.x, 0, 0.2f);
    EXPECT_NEAR(bottomLeft.y, 720, 0.01f);
    EXPECT_NEAR(topRight.x, 1280, 0.2f);
    EXPECT_NEAR(topRight.y, 0, 0.01f);

    const ViewMapping tall(540, 960);
    EXPECT_FLOAT_EQ(tall.canvas().sx, 0.5f);
    EXPECT_FLOAT_EQ(tall.canvas().Apply({0, 0}).x, 0);
    EXPECT_FLOAT_EQ(tall.canvas().Apply({1080, 1920}).x, 540);
    EXPECT_FLOAT_EQ(tall.canvas().Apply({1080, 1920}).y, 0);
}

// The field is seen centre on centre at the same scale whatever the width: the camera's position is
// the output's middle, and a world unit is as many pixels as the height says.
TEST(ViewMapping, FieldStaysCentredInAWideOutput) {
    Scene scene;
    Camera* camera = scene.CreateObject("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 10;
    camera->gameObject().localPosition = {3, -2, -10};
    for (const ViewMapping& view : {ViewMapping(540, 960), ViewMapping(1280, 720), ViewMapping(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << view.width() << "x" << view.height());
        const PixelMap world = view.World(camera);
        const Vec2 centre = world.Apply({3, -2});
        EXPECT_NEAR(centre.x, view.width() / 2.0f, 0.5f);
        EXPECT_NEAR(centre.y, view.height() / 2.0f, 0.5f);
        EXPECT_NEAR(world.sx, view.height() / 20.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace drift
