#include "ui/input/ViewMapping.h"

#include <limits>

#include <gtest/gtest.h>

#include "core/ReadabilityPrefs.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"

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

// The interface scale grows or shrinks the canvas about the output's centre, only as far as the
// whole canvas still fits: a canvas fitted to the window already fills one of its sides, so above
// 100 % it stays at 100 %. The field's mapping never changes with it.
TEST(ViewMapping, InterfaceScaleIsClampedToWhatFitsAndLeavesTheFieldAlone) {
    struct Case {
        int w, h;
        float asked, shown;
    } cases[] = {{540, 960, 0.75f, 0.75f}, {540, 960, 0.9f, 0.9f}, {540, 960, 1.5f, 1.0f},
                 {1600, 900, 0.75f, 0.75f}, {1600, 900, 1.25f, 1.0f}, {540, 1400, 1.5f, 1.0f}};
    for (const Case& c : cases) {
        const ViewMapping plain(c.w, c.h), scaled(c.w, c.h, c.asked);
        EXPECT_FLOAT_EQ(scaled.interfaceScale(), c.shown) << c.w << "x" << c.h << " at " << c.asked;
        EXPECT_FLOAT_EQ(scaled.requestedScale(), c.asked);
        EXPECT_FLOAT_EQ(scaled.canvas().Scale(), plain.canvas().Scale() * c.shown);
        // The canvas centre stays on the output centre; a corner moves toward or away from it.
        const Vec2 centre = scaled.canvas().Apply(scaled.canvasSize() * 0.5f);
        EXPECT_NEAR(centre.x, c.w * 0.5f, 0.01f);
        EXPECT_NEAR(centre.y, c.h * 0.5f, 0.01f);
        const Vec2 corner = scaled.canvas().Apply({0, 0}), plainCorner = plain.canvas().Apply({0, 0});
        EXPECT_NEAR(corner.x - c.w * 0.5f, (plainCorner.x - c.w * 0.5f) * c.shown, 0.01f);
        EXPECT_GE(corner.x, -0.01f);
        EXPECT_LE(corner.y, float(c.h) + 0.01f);
        // The field is where it was.
        const PixelMap a = plain.World(nullptr), b = scaled.World(nullptr);
        EXPECT_FLOAT_EQ(a.sx, b.sx);
        EXPECT_FLOAT_EQ(a.ox, b.ox);
        EXPECT_FLOAT_EQ(a.oy, b.oy);
    }
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_FLOAT_EQ(ViewMapping(540, 960, bad).interfaceScale(), 1.0f);
}

// The scene's preference is what the player's view takes, and its camera learns the scale in effect,
// so a world point's screen position is where the scaled canvas shows it.
TEST(ViewMapping, ForSceneTakesThePreferenceAndTellsTheCamera) {
    Scene scene{1};
    Camera* camera = nullptr;
    scene.Build([&] {
        GameObject* cam = scene.CreateObject("Camera");
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 10;
    });
    ReadabilityPrefs::SetScalePercent(*scene.services().prefs, 75);
    const ViewMapping view = ViewMapping::ForScene(540, 960, scene);
    EXPECT_FLOAT_EQ(view.interfaceScale(), 0.75f);
    EXPECT_FLOAT_EQ(camera->canvasZoom, 0.75f);
    // A world point drawn at some output pixel maps back, through the scaled canvas, to the camera's
    // screen position of that point.
    const Vec3 world{3, -4, 0};
    const Vec2 out = view.World(camera).Apply(world.xy());
    const Vec2 canvas = view.OutputToCanvas(out.x, out.y);
    const Vec2 screen = camera->WorldToScreen(world);
    EXPECT_NEAR(canvas.x, screen.x, 0.05f);
    EXPECT_NEAR(canvas.y, screen.y, 0.05f);
    EXPECT_NEAR(camera->ScreenToWorld(screen).x, world.x, 1e-3f);

    scene.services().prefs->SetInt(ReadabilityPrefs::kScalePref, 150);  // hand-edited: read as 100 %
    EXPECT_FLOAT_EQ(ViewMapping::ForScene(540, 960, scene).interfaceScale(), 1.0f);
    EXPECT_FLOAT_EQ(camera->canvasZoom, 1.0f);
}

}  // namespace
}  // namespace drift
