#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "Showcase.h"
#include "field/DebrisManager.h"
#include "field/EffectManager.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"

namespace drift {
namespace {

float Luma(Color c) { return c.r * 0.3f + c.g * 0.59f + c.b * 0.11f; }

struct SceneRendererFixture : ::testing::Test {
    Scene scene{7};
    Showcase show;
    RenderHarness harness;
    void SetUp() override {
        show = Showcase::Build(scene);
        scene.Advance(0.5);
    }
};

TEST_F(SceneRendererFixture, ShowcaseDrawsFieldAndInterface) {
    DebrisManager::Instance()->CreateDebris(10, 1, {0.5f, 0.2f, 0}, 0);
    EffectManager::Instance()->EmitAt("sparkleBurst", {-2.2f, 2.6f, 0}, 20);
    scene.Advance(0.2);
    Picture pic = harness.Render(scene);
    pic.Save("showcase.png");
    ASSERT_EQ(pic.width, 540);
    ASSERT_EQ(pic.height, 960);
    // The first rock sits at (-2.2, 2.6) with the camera at the origin, size 6: 80 px per unit.
    Color rock = pic.At(270 - 176, 480 - 208);
    Color sky = pic.Mean(240, 250, 250, 260);
    EXPECT_GT(Luma(rock), Luma(sky) + 0.1f);
}

TEST_F(SceneRendererFixture, CanvasRectLandsWhereTheReferenceResolutionSays) {
    Picture pic = harness.Render(scene);
    // Canvas (100..200, 1500..1600), y up, at half scale: x 50..100, y (1920-1600)/2 = 160..210.
    Color inside = pic.Mean(55, 165, 95, 205);
    EXPECT_GT(inside.r, 0.9f);
    EXPECT_LT(inside.g, 0.1f);
    Color outside = pic.Mean(110, 165, 120, 205);
    EXPECT_LT(outside.r, 0.5f);
}

TEST_F(SceneRendererFixture, PressedButtonIsDarkerAndDisabledIsGrey) {
    show.pressed->pressed = false;
    Picture before = harness.Render(scene);
    show.pressed->pressed = true;
    Picture after = harness.Render(scene);
    // The middle button's face: canvas (540, 410) -> output (270, 755).
    Color up = before.Mean(230, 735, 310, 745), down = after.Mean(230, 735, 310, 745);
    EXPECT_LT(Luma(down), Luma(up) - 0.05f);
    // The disabled button (gold when live) has lost most of its colour.
    Color off = after.Mean(400, 735, 470, 745);
    EXPECT_LT(std::fabs(off.r - off.b), 0.25f);
}

TEST_F(SceneRendererFixture, CanvasGroupAlphaZeroHidesItsSubtree) {
    Picture shown = harness.Render(scene);
    show.canvas->AddComponent<CanvasGroup>()->alpha = 0;
    Picture hidden = harness.Render(scene);
    EXPECT_GT(shown.Mean(55, 165, 95, 205).r, 0.9f);
    EXPECT_LT(hidden.Mean(55, 165, 95, 205).r, 0.4f);
}

TEST_F(SceneRendererFixture, HorizontalFillShowsOnlyItsShare) {
    show.marker->fillAmount = 0.5f;
    Picture pic = harness.Render(scene);
    EXPECT_GT(pic.Mean(52, 170, 72, 200).r, 0.9f);
    EXPECT_LT(pic.Mean(80, 170, 98, 200).r, 0.4f);
}

TEST_F(SceneRendererFixture, InactiveObjectsAreNotDrawn) {
    show.marker->gameObject().SetActive(false);
    Picture pic = harness.Render(scene);
    EXPECT_LT(pic.Mean(55, 165, 95, 205).r, 0.4f);
}

}  // namespace
}  // namespace drift
