/*
 * Checks the fog effect that leaves a hole around a tutorial target: where the hole sits, how its
 * radius eases and when drawing stops. Highlights are shown by name from a table, by a direct
 * call, or through TutorialHighlight's shared request, which can be made before the effect exists.
 * World targets go through the camera when there is one, while Screen targets use canvas
 * positions. Tests move the target or the clock and read back the pixel, the radius and the
 * current target.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "tutorial/TutorialHighlight.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/UIFogTest.h"

namespace drift {
namespace {

// Without a camera the field maps onto the screen one unit a pixel, so world positions are pixels.
struct FogFixture {
    Scene scene;
    UIFogTest* fog = nullptr;
    GameObject* rock = nullptr;
    GameObject* button = nullptr;

    FogFixture() {
        scene.Build([&] {
            fog = scene.CreateObject("Highlight")->AddComponent<UIFogTest>();
            // Starts at the radius that stands for no highlight, so the hole has to close in from
            // there once a test shows one.
            fog->radius = UIFogTest::kNoHighlight;
            rock = scene.CreateObject("Rock");
            button = scene.CreateObject("Button");
            fog->highlights = {{"rock", rock, HighlightType::World, 0.1f}, {"button", button, HighlightType::Screen, 0.05f}};
        });
    }
};

TEST(UIFogTest, ANamedHighlightPointsAtOnceAndFollowsAMovingTarget) {
    FogFixture f;
    // The portrait screen is 1080 by 1920, so (540, 960) divides to (0.5, 0.5).
    f.rock->localPosition = {540, 960, 0};
    f.fog->ShowHighlight("rock");
    EXPECT_EQ(f.fog->currentTarget, f.rock);
    EXPECT_FLOAT_EQ(f.fog->highlightPoint.x, 0.5f) << "the screen's centre is (0.5, 0.5)";
    EXPECT_FLOAT_EQ(f.fog->highlightPoint.y, 0.5f);
    f.scene.Advance(1);  // the hole opens from wider than the screen; a hole that wide follows nothing
    ASSERT_TRUE(f.fog->Drawn());
    for (int frame = 0; frame < 120; ++frame) {
        // The rock moves 3 pixels across and 2 down the axis each frame, ending at (897, 722).
        // With a tolerance of 0.05 pixels, a hole lagging by a single frame would fail.
        f.rock->localPosition = {540 + 3.0f * frame, 960 - 2.0f * frame, 0};
        f.scene.Step(1.0f / 60);
        const Vec2 pixel = f.fog->HighlightPixel();
        ASSERT_NEAR(pixel.x, f.rock->localPosition.x, 0.05f) << "frame " << frame;
        ASSERT_NEAR(pixel.y, f.rock->localPosition.y, 0.05f) << "frame " << frame;
    }
    EXPECT_TRUE(f.fog->Drawn());
    EXPECT_LT(f.fog->currentRadius, 0.5f) << "the hole closes in on its radius";

    // An unknown name leaves the current highlight as it was instead of clearing it.
    f.fog->ShowHighlight("no such highlight");
    EXPECT_EQ(f.fog->currentTarget, f.rock);
}

TEST(UIFogTest, HidingWidensTheHoleUntilNothingIsDrawn) {
    FogFixture f;
    f.fog->ShowHighlight("button");
    f.scene.Advance(10);
    EXPECT_NEAR(f.fog->currentRadius, 0.05f, 0.002f);
    // Hiding is an ease, not a switch: after one second the hole is wider than 0.5 but still
    // drawn, and it ends exactly on kNoHighlight.
    f.fog->Hide();
    f.scene.Advance(1);
    EXPECT_TRUE(f.fog->Drawn());
    EXPECT_GT(f.fog->currentRadius, 0.5f);
    f.scene.Advance(15);
    EXPECT_FALSE(f.fog->Drawn()) << "the ease reaches 1.5 and the effect stops";
    EXPECT_EQ(f.fog->currentRadius, UIFogTest::kNoHighlight);
}

TEST(UIFogTest, ARequestMadeBeforeTheScreenWokeIsShownAndLaterOnesGoStraightThrough) {
    Scene scene;
    GameObject* target = scene.CreateObject("BuyButton");
    target->localPosition = {270, 480, 0};
    // No UIFogTest exists yet, so the shared state has to hold the request until the one built
    // below picks it up.
    TutorialHighlight::Statics().Request(target, 0.05f, HighlightType::Screen);
    UIFogTest* fog = nullptr;
    scene.Build([&] { fog = scene.CreateObject("Highlight")->AddComponent<UIFogTest>(); });
    EXPECT_EQ(fog->currentTarget, target);
    EXPECT_EQ(fog->radius, 0.05f);
    EXPECT_EQ(fog->mode, HighlightType::Screen);

    TutorialManager* tutorial = scene.CreateObject("Tutorial")->AddComponent<TutorialManager>();
    // A null target is a valid request: it clears the current target, yet the radius and mode
    // still take effect, and without a frame in between.
    tutorial->DoCustomHighlight(nullptr, 0.3f, HighlightType::World);
    EXPECT_EQ(fog->currentTarget, nullptr);
    EXPECT_EQ(fog->radius, 0.3f);
    EXPECT_EQ(fog->mode, HighlightType::World);
}

TEST(UIFogTest, ADestroyedTargetIsForgottenNotFollowed) {
    FogFixture f;
    f.fog->ShowCustomHighlight(f.rock, 0.2f, HighlightType::World);
    f.scene.Step(1.0f / 60);
    f.scene.Destroy(f.rock);
    f.scene.Step(1.0f / 60);
    EXPECT_EQ(f.fog->currentTarget, nullptr);
    // The table entry is cleared as well as the live target, so the name remains but no longer
    // leads to the destroyed object.
    EXPECT_EQ(f.fog->FindHighlight("rock")->highlightTarget, nullptr);
    f.scene.Advance(1);  // and frames go on without it
    EXPECT_TRUE(f.fog->Drawn());
}

// In a landscape window the canvas is wider (the camera's viewport with it): a highlighted rock at the
// camera's centre is at the wide canvas's middle, and a button's hole where the button is drawn.
TEST(UIFogTest, HighlightsFollowAWideCanvas) {
    FogFixture f;
    Camera* camera = nullptr;
    f.scene.Build([&] {
        camera = f.scene.CreateObject("Camera")->AddComponent<Camera>();
        camera->viewport = {3413, 1920};
        camera->orthographicSize = 19;
        camera->gameObject().localPosition = {2, 1, -10};
    });
    // Without a stored camera the rock would map one unit a pixel, to about (2, 1), and not to the
    // middle at 3413 / 2 = 1706.5.
    ASSERT_EQ(f.scene.StoredInstance<Camera>(), camera);
    f.rock->localPosition = {2, 1, 0};
    f.fog->ShowHighlight("rock");
    EXPECT_NEAR(f.fog->HighlightPixel().x, 3413 / 2.0f, 0.05f);
    EXPECT_NEAR(f.fog->HighlightPixel().y, 960, 0.05f);
    // x = 3300 lies beyond a 1080-wide portrait canvas, so it is correct only if the wide canvas
    // is used.
    f.button->localPosition = {3300, 500, 0};
    f.fog->ShowHighlight("button");
    EXPECT_NEAR(f.fog->HighlightPixel().x, 3300, 0.05f);
    EXPECT_NEAR(f.fog->HighlightPixel().y, 500, 0.05f);
}

}  // namespace
}  // namespace drift
