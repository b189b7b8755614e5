/*
 * Plays a new game through the switch between the field view and the galaxy view, checking what is
 * drawn, what takes input and when. GalaxyPlayer gathers the cameras, the transition effect and
 * the objects that the switch shows or hides; the tests press buttons or call the camera
 * controller, then let scene time pass. The controller's currentView goes from System through
 * Transitioning to Galaxy and later back to System, so each check depends on how much time has run
 * before it.
 */
#include <gtest/gtest.h>

#include "field/ScannerSweep.h"
#include "platform/engine/Camera.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "scene/PlayerDriver.h"
#include "ui/BasicCameraController.h"
#include "ui/GalaxyMap.h"
#include "ui/GaussianTest.h"
#include "ui/SecondaryRender.h"

namespace drift::test {
namespace {

// The base builds the scene before these references bind, and members bind in declaration order,
// so camera must stay ahead of main, effect and galaxy, which are read through it. The pointers
// are dereferenced unchecked: a renamed path breaks the fixture itself, not a single expectation.
struct GalaxyPlayer : PlayerDriver {
    BasicCameraController& camera = *BasicCameraController::Instance();
    Camera& main = *camera.mainCamera;
    GaussianTest& effect = *camera.cameraPostProcess;
    GameObject& galaxy = *camera.galaxyView;
    GameObject& hud = *Find("Canvas/HUD");
    GameObject& worldCanvas = *Find("WorldCanvas");
    GameObject& rock = *Find("Field/Asteroids/Asteroid0");

    float HudAlpha() const { return CanvasGroup::EffectiveAlpha(hud); }
    bool HudTakesInput() const { return CanvasGroup::EffectiveInteractable(hud); }
    void Run(double seconds) { scene.Advance(seconds); }
};

// Checks the wiring as the scene is built, with no frame run by the test, so nothing here can be
// the result of a transition.
TEST(GalaxyBuilder, GalaxyAndFieldLieOnTheirOwnLayersForTheirCameras) {
    GalaxyPlayer p;
    ASSERT_NE(p.effect.secondaryCamera, nullptr);
    Camera& secondary = *p.effect.secondaryCamera;
    EXPECT_TRUE(p.main.Sees(p.rock));
    EXPECT_FALSE(p.main.Sees(p.galaxy)) << "the field view does not draw the galaxy";
    EXPECT_TRUE(secondary.Sees(p.galaxy));
    EXPECT_FALSE(secondary.Sees(p.rock));
    EXPECT_FALSE(secondary.Sees(p.worldCanvas));
    EXPECT_FALSE(secondary.enabled()) << "off until a transition";
    EXPECT_EQ(secondary.gameObject().parent(), &p.main.gameObject()) << "looks where the main camera looks";
    auto* render = secondary.gameObject().GetComponent<SecondaryRender>();
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(render->galaxyTransition, &p.effect);
    EXPECT_EQ(p.effect.systemUI, &p.worldCanvas);
    EXPECT_FALSE(p.galaxy.activeSelf());
    EXPECT_FALSE(p.galaxy.GetComponent<GalaxyMap>()->generated()) << "no galaxy made until one is looked at";
    // The home system sits on the field's centre.
    EXPECT_EQ(p.galaxy.WorldPosition().xy(), p.game().FogCentre().xy());
}

TEST(GalaxyBuilder, GalaxyViewTakesTheFieldsInterfaceAwayAndGivesItBack) {
    GalaxyPlayer p;
    EXPECT_EQ(p.HudAlpha(), 1);
    EXPECT_FALSE(p.Find("Canvas/GalaxyUI/BackButton")->GetComponent<Button>()->IsInteractable());
    p.Press("Canvas/HUD/GalaxyButton");
    // One frame is the whole allowance for "at once": the checks up to the next Run see the
    // transition just begun.
    p.scene.Step(PlayerDriver::kFrame);
    EXPECT_EQ(p.camera.currentView, CurrentView::Transitioning);
    EXPECT_FALSE(p.worldCanvas.activeSelf()) << "the world-anchored panels leave at once";
    EXPECT_FALSE(p.HudTakesInput()) << "the HUD's buttons, zoom buttons among them, stop at once";
    EXPECT_FALSE(p.Press("Canvas/HUD/ZoomCloserButton", false));
    EXPECT_FALSE(p.Press("Canvas/HUD/GalaxyButton", false));
    EXPECT_FALSE(p.Press("Canvas/GalaxyUI/BackButton", false));
    EXPECT_TRUE(p.effect.secondaryCamera->enabled());

    p.Run(2.1);
    ASSERT_EQ(p.camera.currentView, CurrentView::Galaxy);
    EXPECT_EQ(p.HudAlpha(), 0);
    // Compared exactly, so the zoom has to end on its final size and not a frame's step short of
    // it.
    EXPECT_EQ(p.camera.Size(), 300);
    EXPECT_TRUE(p.main.Sees(p.galaxy));
    EXPECT_FALSE(p.main.Sees(p.rock)) << "the galaxy view draws no rock";
    const GalaxyMap* map = p.galaxy.GetComponent<GalaxyMap>();
    ASSERT_TRUE(map->generated());
    EXPECT_EQ(p.Find("Canvas/GalaxyUI/SystemCount")->GetComponent<Text>()->text,
              std::to_string(map->layout().systems.size()) + " " + map->content.countLabel);

    p.Press("Canvas/GalaxyUI/BackButton");
    p.Press("Canvas/GalaxyUI/BackButton");  // a second press in the same frame: the way back is already on
    p.scene.Step(PlayerDriver::kFrame);
    EXPECT_FALSE(p.Press("Canvas/GalaxyUI/BackButton", false)) << "the button is gone with its view";
    // Takes off the frame already stepped, so 1.9 s have passed since the press; the 0.2 s below
    // makes 2.1 s, which pins the return to between those two times.
    p.Run(1.9 - PlayerDriver::kFrame);
    EXPECT_FALSE(p.worldCanvas.activeSelf());
    EXPECT_EQ(p.HudAlpha(), 0) << "the HUD waits until the field is back in view";
    p.Run(0.2);
    ASSERT_EQ(p.camera.currentView, CurrentView::System);
    EXPECT_TRUE(p.worldCanvas.activeSelf());
    EXPECT_TRUE(p.HudTakesInput());
    // Input is back as soon as the view is System, but full opacity and scale are required only
    // after this further half second.
    p.Run(0.5);
    EXPECT_EQ(p.HudAlpha(), 1);
    EXPECT_EQ(p.hud.localScale.x, 1);
    EXPECT_FALSE(p.galaxy.activeSelf());
    EXPECT_TRUE(p.main.Sees(p.rock));
    EXPECT_FALSE(p.main.Sees(p.galaxy));
    EXPECT_TRUE(p.Press("Canvas/HUD/ZoomWiderButton"));
}

TEST(GalaxyBuilder, ScanThatEndsWhileTheFieldIsOutOfSightLeavesItsPanelsUsable) {
    GalaxyPlayer p;
    p.game().ScanAsteroid(p.game().GetAsteroid(0));
    ASSERT_TRUE(ScannerSweep::Instance()->scanning);
    Button* otherScan = p.Find(p.ScanPanel(1) + "/Content/ScanButton")->GetComponent<Button>();
    EXPECT_FALSE(otherScan->interactable) << "one scan at a time";
    p.camera.ZoomOutToGalaxyView();
    // The scan has to outlast the way out, about 2 s, or it would end during the transition and
    // not in the galaxy view.
    ASSERT_GE(p.RunUntil([] { return !ScannerSweep::Instance()->scanning; }, 60), 2.5) << "ends in the galaxy view";
    ASSERT_EQ(p.camera.currentView, CurrentView::Galaxy);
    p.camera.ZoomInToSystemView();
    // The result is dropped because the next assertion catches a timeout. Nothing steps the scene
    // after this, so the return itself must have refreshed the button.
    p.RunUntil([&] { return p.camera.currentView == CurrentView::System; }, 2.5);
    ASSERT_EQ(p.camera.currentView, CurrentView::System);
    // As the panels come back into view, not whenever something else next touches them.
    EXPECT_EQ(p.game().GetAsteroid(0)->State(), AsteroidState::Scanned);
    EXPECT_TRUE(otherScan->IsInteractable()) << "the scan's end was missed while hidden";
}

}  // namespace
}  // namespace drift
