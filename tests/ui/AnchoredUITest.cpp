/*
 * Checks a canvas label that keeps itself over an object in the field. The label has no per-frame
 * polling to rely on here: it is placed by SetTarget and again whenever the camera-move or zoom
 * event is raised, and it listens to those events only while enabled.
 */
#include <gtest/gtest.h>

#include "field/GameManagerStatics.h"
#include "platform/engine/Scene.h"
#include "ui/AnchoredUI.h"

namespace drift {
namespace {

// Members are initialised in declaration order, so scene must stay first and each parent must come
// before its child.
class AnchoredUIFixture : public ::testing::Test {
protected:
    GameManagerStatics& gm() { return scene.Statics<GameManagerStatics>(); }
    Scene scene;
    GameObject* field = scene.CreateObject("Field");
    GameObject* rock = field->CreateChild("Rock");
    GameObject* canvas = scene.CreateObject("Canvas");
    AnchoredUI* label = canvas->CreateChild("Label")->AddComponent<AnchoredUI>();
};

TEST_F(AnchoredUIFixture, FollowsItsTargetAtDepthZero) {
    // The rock's world position is (1+2, 1+3, 0+7) = (3, 4, 7); the label takes x and y and sets
    // depth to 0, whatever its canvas's offset.
    field->localPosition = {1, 1, 0};
    rock->localPosition = {2, 3, 7};
    canvas->localPosition = {10, 0, 5};  // the element's own parent is offset too
    label->gameObject().localScale = {2, 2, 1};
    label->SetTarget(rock);
    EXPECT_EQ(label->gameObject().WorldPosition(), (Vec3{3, 4, 0}));

    rock->localPosition = {-1, 0, 7};
    // The event's value does not matter, only that it was raised: the label goes to 1-1, 1+0 and
    // not towards (100, 100).
    gm().OnCameraMove.Raise({100, 100, -10});
    EXPECT_EQ(label->gameObject().WorldPosition(), (Vec3{0, 1, 0}));
    rock->localPosition = {0, 5, 7};
    gm().OnZoomChange.Raise(3);
    EXPECT_EQ(label->gameObject().WorldPosition(), (Vec3{1, 6, 0}));
    EXPECT_EQ(label->gameObject().localScale, (Vec3{2, 2, 1}));
}

TEST_F(AnchoredUIFixture, ListensOnlyWhileEnabled) {
    label->SetTarget(rock);
    label->gameObject().SetActive(false);
    // The label is the one listener in this scene, so an empty event means it has unsubscribed.
    EXPECT_FALSE(gm().OnCameraMove.HasHandlers());
    EXPECT_FALSE(gm().OnZoomChange.HasHandlers());
    rock->localPosition = {4, 4, 0};
    gm().OnCameraMove.Raise({});
    EXPECT_EQ(label->gameObject().WorldPosition(), (Vec3{0, 0, 0}));
    label->gameObject().SetActive(true);
    gm().OnCameraMove.Raise({});
    EXPECT_EQ(label->gameObject().WorldPosition(), (Vec3{4, 4, 0}));
    scene.Destroy(&label->gameObject());
    scene.Step(1 / 60.f);
    EXPECT_FALSE(gm().OnCameraMove.HasHandlers());
}

TEST_F(AnchoredUIFixture, WithoutTargetStaysPut) {
    label->gameObject().localPosition = {5, 6, 0};
    gm().OnCameraMove.Raise({1, 2, 3});
    gm().OnZoomChange.Raise(12);
    // Clearing the target leaves the label in place; it does not send it back to the origin.
    label->SetTarget(nullptr);
    EXPECT_EQ(label->gameObject().WorldPosition(), (Vec3{5, 6, 0}));
}

}  // namespace
}  // namespace drift
