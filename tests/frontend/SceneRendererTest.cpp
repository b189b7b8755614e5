#include <gtest/gtest.h>

#include <cmath>

#include "RenderHarness.h"
#include "field/Asteroid.h"
#include "field/DebrisManager.h"
#include "field/EffectManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "support/Showcase.h"
#include "ui/GaussianTest.h"
#include "ui/MultitabWindow.h"
#include "ui/Tab.h"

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

TEST_F(SceneRendererFixture, SelectedTabLooksSelectedNotDisabled) {
    // Two tabs of one colour over the top of the panel; the selected one does not take presses.
    auto tab = [&](const char* name, float x) {
        GameObject* g = CanvasNode(scene, show.panel, name, {x, 200}, {300, 100});
        Image* img = g->AddComponent<Image>();
        img->color = {0.2f, 0.42f, 0.75f, 1};
        Button* b = g->AddComponent<Button>();
        b->targetGraphic = img;
        return b;
    };
    Button *first = nullptr, *second = nullptr;
    scene.Build([&] {
        first = tab("TabA", -250);
        second = tab("TabB", 250);
        auto* window = show.panel->AddComponent<MultitabWindow>();
        window->tabs = {{first, nullptr}, {second, nullptr}};
    });
    show.panel->GetComponent<MultitabWindow>()->SelectTab(0);
    EXPECT_FALSE(first->interactable);
    Picture pic = harness.Render(scene);
    // Tab A's face at canvas (290, 640) -> output (145, 640); tab B's at (395, 640).
    Color selected = pic.Mean(120, 632, 170, 642), idle = pic.Mean(370, 632, 420, 642);
    EXPECT_GT(Luma(selected), Luma(idle) + 0.1f);
    EXPECT_GT(selected.b, selected.r + 0.2f);  // still its own colour, not greyed out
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

TEST_F(SceneRendererFixture, CameraDrawsOnlyTheLayersOfItsCullingMask) {
    // The first rock sits at (-2.2, 2.6): output (94, 272); its upper half, clear of the route's end.
    Camera* camera = show.camera->GetComponent<Camera>();
    GameObject* rock = scene.Find("Asteroid");  // the first of the four
    auto rockLuma = [&] { return Luma(harness.Render(scene).Mean(88, 248, 100, 256)); };
    const float sky = Luma(harness.Render(scene).Mean(240, 250, 250, 260));
    const float seen = rockLuma();
    ASSERT_GT(seen, sky + 0.1f);
    rock->SetLayer(8);
    EXPECT_NEAR(rockLuma(), seen, 0.02f) << "a camera sees every layer until told";
    camera->cullingMask = ~Camera::LayerBit(8);
    EXPECT_LT(rockLuma(), sky + 0.05f) << "off its mask: not drawn";
    const size_t drawn = harness.renderer().scene().field().itemCount();
    camera->cullingMask = Camera::LayerBit(8);
    EXPECT_NEAR(rockLuma(), seen, 0.02f);
    EXPECT_LT(harness.renderer().scene().field().itemCount(), drawn) << "only the rock's layer now";
}

TEST_F(SceneRendererFixture, BlurBehindOpenScreensSoftensTheField) {
    // A bright dot in an empty part of the field: blurred, its light spreads and its peak falls.
    GameObject* dot = nullptr;
    scene.Build([&] {
        dot = scene.CreateObject("Dot");
        dot->localPosition = {0.5f, -0.5f, 0};
        auto* rock = dot->AddComponent<Asteroid>();
        rock->look.baseColour = {1, 1, 1, 1};
        rock->look.craters = 0;
    });
    dot->Find("Rock")->localScale = {0.15f, 0.15f, 1};  // about 5 pixels across
    scene.Advance(0.1);
    Picture sharp = harness.Render(scene);
    GaussianTest* blur = nullptr;
    scene.Build([&] { blur = scene.CreateObject("Blur")->AddComponent<GaussianTest>(); });
    blur->targetBlur = blur->currentBlur = 0.004f;
    Picture soft = harness.Render(scene);
    // The dot sits at output (270 + 40, 480 + 40).
    float peakSharp = Luma(sharp.Mean(308, 518, 312, 522)), peakSoft = Luma(soft.Mean(308, 518, 312, 522));
    EXPECT_LT(peakSoft, peakSharp - 0.1f);
    // Around it, light and dark even out.
    auto spread = [](const Picture& p) {
        float sum = 0, sum2 = 0;
        int n = 0;
        for (int y = 500; y < 540; ++y)
            for (int x = 290; x < 330; ++x, ++n) {
                float l = Luma(p.At(x, y));
                sum += l, sum2 += l * l;
            }
        return std::sqrt(std::max(0.0f, sum2 / n - (sum / n) * (sum / n)));
    };
    EXPECT_LT(spread(soft), spread(sharp) * 0.7f);
    // Switched off, the blur is not drawn however large it is.
    blur->useBlur = false;
    Picture off = harness.Render(scene);
    EXPECT_NEAR(Luma(off.Mean(308, 518, 312, 522)), peakSharp, 0.02f);
}

TEST_F(SceneRendererFixture, GalaxyTransitionRushesLightOverTheFieldNotTheScreens) {
    Picture before = harness.Render(scene);
    GaussianTest* fx = nullptr;
    scene.Build([&] { fx = scene.CreateObject("Effects")->AddComponent<GaussianTest>(); });
    fx->transitionAmount = 0.8f;
    Picture during = harness.Render(scene);
    EXPECT_GT(Luma(during.Mean(240, 450, 300, 510)), Luma(before.Mean(240, 450, 300, 510)) + 0.1f);
    // The interface is drawn over it, unchanged.
    EXPECT_NEAR(Luma(during.Mean(55, 165, 95, 205)), Luma(before.Mean(55, 165, 95, 205)), 0.02f);
}

TEST_F(SceneRendererFixture, OpenAnimationScalesAndFadesInOverHalfASecond) {
    Animator* anim = nullptr;
    scene.Build([&] { anim = show.marker->gameObject().AddComponent<Animator>(); });
    anim->MapBool("Open", "Show", "Hide");
    anim->SetBool("Open", true);
    scene.Advance(0.1);
    Color early = harness.Render(scene).Mean(60, 170, 90, 200);
    scene.Advance(0.6);
    Color shown = harness.Render(scene).Mean(60, 170, 90, 200);
    EXPECT_GT(shown.r, 0.9f);
    EXPECT_LT(early.r, shown.r - 0.2f);  // still fading in
    anim->SetBool("Open", false);
    scene.Advance(0.55);
    EXPECT_LT(harness.Render(scene).Mean(60, 170, 90, 200).r, 0.4f);  // hidden
}

}  // namespace
}  // namespace drift
