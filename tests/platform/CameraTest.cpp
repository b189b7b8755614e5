/*
 * Checks how the camera maps world points to pixels and back, and which layers it draws. The
 * fixture places one camera off the origin, so a mapping that ignored its position would fail. The
 * mapping tests compare hand-worked pixels or go there and back, and the layer tests set masks and
 * parents and see what stays visible or keeps its number.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/ICameraView.h"
#include "platform/engine/Scene.h"

namespace drift {
namespace {

struct CameraFixture : ::testing::Test {
    Scene scene;
    // gtest builds a new fixture for each test, so a changed size or mask does not reach the next
    // one.
    Camera* camera = nullptr;
    void SetUp() override {
        GameObject* g = scene.CreateObject("Main Camera");
        g->localPosition = {2, -1, -10};
        camera = g->AddComponent<Camera>();
        camera->orthographicSize = 8;  // 16 units over 1920 px: 120 px per unit
    }
};

TEST_F(CameraFixture, CentreOfViewIsCameraPositionAndSizeIsHalfHeight) {
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 120);
    Vec2 centre = camera->WorldToScreen({2, -1, 0});
    EXPECT_FLOAT_EQ(centre.x, 540);
    EXPECT_FLOAT_EQ(centre.y, 960);
    // The top edge of the view is one size above the camera; z plays no part.
    Vec2 top = camera->WorldToScreen({2, 7, 5});
    EXPECT_FLOAT_EQ(top.y, 1920);
    // The left edge lies half the view's width from the camera: 1080 / 1920 = 0.5625, times 8 is
    // 4.5, so x = 2 - 4.5 = -2.5 maps to 0.
    Vec2 vp = camera->WorldToViewport({2 - 8 * camera->Aspect(), 7, 0});
    EXPECT_NEAR(vp.x, 0, 1e-5);
    EXPECT_NEAR(vp.y, 1, 1e-5);
}

TEST_F(CameraFixture, ScreenToWorldUndoesWorldToScreen) {
    // The last point is far off screen, at y = -199 * 120 + 960 = -22920 px, so clamping to the
    // screen would fail here.
    for (Vec3 w : {Vec3{0, 0, 0}, Vec3{-13.5f, 4.25f, 0}, Vec3{100, -200, 0}}) {
        Vec3 back = camera->ScreenToWorld(camera->WorldToScreen(w));
        EXPECT_NEAR(back.x, w.x, 1e-3);
        EXPECT_NEAR(back.y, w.y, 1e-3);
    }
}

TEST_F(CameraFixture, ZeroSizeDoesNotDivideByZero) {
    camera->orthographicSize = 0;
    Vec2 s = camera->WorldToScreen({3, -1, 0});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    Vec3 w = camera->ScreenToWorld({0, 0});
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
}

TEST_F(CameraFixture, IsTheScenesCameraViewAndInstance) {
    EXPECT_EQ(Camera::Instance(), camera);
    // No camera is passed; the scene leads to it. One unit right of the centre is 540 + 120 = 660
    // px.
    Vec2 viaView = ICameraView::WorldToScreen(scene, {3, -1, 0});
    EXPECT_FLOAT_EQ(viaView.x, 660);
    EXPECT_FLOAT_EQ(viaView.y, 960);
}

TEST_F(CameraFixture, CullingMaskSeesOnlyItsLayers) {
    GameObject* field = scene.CreateObject("Field");
    GameObject* galaxy = scene.CreateObject("Galaxy");
    galaxy->SetLayer(8);
    EXPECT_TRUE(camera->Sees(*field)) << "a new camera draws every layer";
    EXPECT_TRUE(camera->Sees(*galaxy));

    camera->cullingMask = Camera::LayerBit(8);
    EXPECT_FALSE(camera->Sees(*field));
    EXPECT_TRUE(camera->Sees(*galaxy));
    camera->cullingMask = ~Camera::LayerBit(8);
    EXPECT_TRUE(camera->Sees(*field));
    EXPECT_FALSE(camera->Sees(*galaxy));
    camera->cullingMask = 0;
    EXPECT_FALSE(camera->Sees(*field));

    EXPECT_EQ(Camera::LayerBit(0), 1u);
    EXPECT_EQ(Camera::LayerBit(31), 0x80000000u);
    // Shifting a 32-bit value by 32 or by -1 is undefined in C++, so a layer outside 0 to 31 must
    // give an empty mask instead.
    EXPECT_EQ(Camera::LayerBit(32), 0u);
    EXPECT_EQ(Camera::LayerBit(-1), 0u);
}

TEST(Layers, ChildrenStartOnTheirParentsLayerAndKeepTheirOwnWhenMoved) {
    Scene scene;
    GameObject* galaxy = scene.CreateObject("Galaxy");
    galaxy->SetLayer(5);
    GameObject* star = galaxy->CreateChild("Star");
    GameObject* viaScene = scene.CreateObject("Dust", galaxy);
    EXPECT_EQ(star->layer(), 5);
    EXPECT_EQ(viaScene->layer(), 5);
    EXPECT_EQ(scene.CreateObject("Root")->layer(), 0);

    GameObject* field = scene.CreateObject("Field");
    star->SetParent(field);
    EXPECT_EQ(star->layer(), 5) << "re-parenting keeps the layer";

    // Both objects start on layer 5, so the 3 found two levels down can come only from the
    // recursive call.
    GameObject* deep = galaxy->CreateChild("Arm")->CreateChild("Cluster");
    galaxy->SetLayerRecursively(3);
    EXPECT_EQ(galaxy->layer(), 3);
    EXPECT_EQ(deep->layer(), 3);
    EXPECT_EQ(star->layer(), 5) << "no longer below the galaxy";
}

}  // namespace
}  // namespace drift
