/*
 * Checks that WorldToScreen maps through the scene's camera component and, when there is none,
 * returns x and y unchanged.
 */
#include <gtest/gtest.h>

#include "platform/engine/ICameraView.h"
#include "platform/engine/Scene.h"

namespace drift {
namespace {

class FakeCamera : public Component, public ICameraView {
public:
    Vec2 WorldToScreenPoint(Vec3 world) const override { return {world.x * 100 + 540, world.y * 100 + 960}; }
};

TEST(ICameraView, UsesTheScenesCameraElseIdentity) {
    Scene scene;
    EXPECT_EQ(ICameraView::WorldToScreen(scene, {1.5f, -2, 4}), (Vec2{1.5f, -2}));
    GameObject* cam = scene.CreateObject("Camera");
    cam->SetActive(false);  // found while inactive too
    cam->AddComponent<FakeCamera>();
    // x is 1 * 100 + 540 = 640, y is 2 * 100 + 960 = 1160.
    EXPECT_EQ(ICameraView::WorldToScreen(scene, {1, 2, 0}), (Vec2{640, 1160}));
}

}  // namespace
}  // namespace drift
