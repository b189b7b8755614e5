#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Scene.h"

namespace drift {
namespace {

struct CameraFixture : ::testing::Test {
    CameraFixture() {
        GameObject* go = scene.CreateObject("Main Camera");
        go->localPosition = {3, -2, -10};
        camera = go->AddComponent<Camera>();
        camera->SetPixelSize(540, 960);
        camera->orthographicSize = 8;
    }
    Scene scene;
    Camera* camera = nullptr;
};

TEST_F(CameraFixture, MapsTheVisibleRectangleOntoTheViewportAndScreen) {
    // Half height 8, half width 8 x 540/960 = 4.5, centred on the camera's x and y.
    EXPECT_EQ(camera->WorldToViewport({3, -2, 0}), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(camera->WorldToViewport({3 + 4.5f, -2 + 8, 0}), (Vec2{1, 1}));
    EXPECT_EQ(camera->WorldToViewport({3 - 4.5f, -2 - 8, 5}), (Vec2{0, 0}));
    EXPECT_EQ(camera->WorldToScreen({3 + 2.25f, -2 - 4, 0}), (Vec2{405, 240}));
}

TEST_F(CameraFixture, ScreenToWorldUndoesWorldToScreenOnTheFieldPlane) {
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{7.25f, -9.5f, 0}, Vec3{-1, 4, 0}}) {
        Vec3 back = camera->ScreenToWorld(camera->WorldToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
        EXPECT_EQ(back.z, 0);
    }
}

TEST_F(CameraFixture, DegenerateSizesStayFinite) {
    camera->SetPixelSize(0, 0);
    EXPECT_EQ(camera->Aspect(), 1);
    camera->orthographicSize = 0;
    EXPECT_EQ(camera->WorldToViewport({100, 100, 0}), (Vec2{0.5f, 0.5f}));
}

}  // namespace
}  // namespace drift
