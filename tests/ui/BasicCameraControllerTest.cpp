/*
 * Checks the camera over the field: dragging, flinging, zooming, following, panning and the trip
 * to the galaxy view and back. Input and calls reach the controller through CameraRig, which
 * records the moves, zooms and tutorial triggers reported in return. The controller's state
 * decides what is accepted: an open screen stops everything, a follow or pan blocks drags and the
 * galaxy view, and a transition owns the size until it ends. The last test covers the image handed
 * over for the transition.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tutorial/TutorialHighlight.h"
#include "ui/CameraDraggable.h"
#include "ui/CameraRig.h"
#include "ui/SecondaryRender.h"

namespace drift {
namespace {

using testing::CameraRig;
constexpr float kFrame = 1.0f / 60.0f;

TEST(BasicCameraController, ReportsItsViewAtStartAndIsTheScenesCamera) {
    CameraRig rig;
    // The start frame reported the view; the zoom bar and anything else may report more.
    ASSERT_FALSE(rig.zooms.empty());
    ASSERT_FALSE(rig.moves.empty());
    EXPECT_EQ(rig.zooms.front(), 10);
    EXPECT_EQ(rig.moves.front(), (Vec3{0, 0, -10}));
    EXPECT_EQ(Camera::Instance(), rig.camera) << "not the transition's camera, which woke first";
    rig.screens.scene.CreateObject("Late Camera")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Instance(), rig.camera) << "nor one that wakes later";
    EXPECT_TRUE(rig.controller->InSystemView());
}

TEST(BasicCameraController, AnswersTheFieldsQuestionsAboutTheView) {
    CameraRig rig;
    // Moves away from the starting size and position, so the answers below can't be mere defaults.
    rig.controller->SetZoom(7);
    rig.controller->MoveBy({-450, 0});
    EXPECT_EQ(GameManager::CameraSize(), 7);
    EXPECT_EQ(GameManager::CameraPosition(), rig.Position());
    // The hooks live in shared state that outlasts the controller, which must therefore clear them
    // when it is destroyed; CameraSize then falls back on the last size reported.
    FieldCameraHooks& hooks = GameManager::Statics().camera;
    ASSERT_TRUE(hooks.worldToViewport && hooks.screenAspect && hooks.inCloseSystemView);
    EXPECT_EQ(hooks.worldToViewport(rig.Position()), (Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(hooks.screenAspect(), 1080.0f / 1920.0f);
    EXPECT_TRUE(hooks.inCloseSystemView());
    rig.controller->currentView = CurrentView::Galaxy;
    EXPECT_FALSE(hooks.inCloseSystemView());

    rig.screens.scene.DestroyImmediate(&rig.controller->gameObject());
    EXPECT_FALSE(hooks.cameraSize) << "no hook left pointing at the destroyed controller";
    EXPECT_EQ(GameManager::CameraSize(), 7) << "the last size reported";
}

TEST(BasicCameraController, WithAScreenOpenNothingMoves) {
    struct Case {
        const char* name;
        std::function<void(CameraRig&)> arm;
    };
    const Case cases[] = {
        {"inertia", [](CameraRig& r) { r.controller->inertia = {0.5f, 0, 0}; }},
        {"follow", [](CameraRig& r) { r.controller->LockOnTarget(r.AddTarget({5, 5, 0})); }},
        {"tutorial search", [](CameraRig& r) { r.AddAsteroid({2, 0, 0}); r.controller->SetScanning(true); }},
        {"pinch", [](CameraRig& r) { r.SetTouches({{100, 100}, {200, 100}}); }},
        {"wheel", [](CameraRig& r) { r.screens.scene.input().AddWheel(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig rig;
        UIScreen* screen = rig.screens.AddScreen("Shop");
        // The screen opens before the case is armed, so even the first frame or call after arming
        // has to be refused.
        screen->Open();
        c.arm(rig);
        rig.ClearReports();
        for (int i = 0; i < 10; ++i) rig.Frame();
        rig.controller->MoveBy({300, 0});
        const Vec3 inertia = rig.controller->inertia;
        // The inertia must stay as it was: 0.5 in the first case, not replaced by a new fling. A
        // stored one would set the camera moving when the screen closes.
        rig.controller->SetInertia({900, 0});
        EXPECT_EQ(rig.controller->inertia, inertia) << "no fling waiting for the screen to close";
        EXPECT_EQ(rig.Position(), (Vec3{0, 0, -10}));
        EXPECT_EQ(rig.Size(), 10);
        EXPECT_TRUE(rig.moves.empty());
        EXPECT_TRUE(rig.zooms.empty());
        EXPECT_TRUE(rig.triggers.empty());
        EXPECT_FALSE(rig.controller->zooming);

        // The same set-up acts once the screen is gone (the wheel lasted one frame only).
        if (std::string(c.name) == "wheel") continue;
        screen->CloseInstant();
        // No pinch began while the screen was open, so one frame is needed to take the starting
        // distance of 100 pixels. Spreading to 200 in the next frame then changes the size.
        if (std::string(c.name) == "pinch") rig.Frame();  // starts the pinch
        rig.SetTouches({{100, 100}, {300, 100}});
        rig.Frame();
        EXPECT_TRUE(!rig.moves.empty() || !rig.zooms.empty() || !rig.triggers.empty());
    }
}

TEST(BasicCameraController, DragMovesAgainstThePointerAndAFlingKeepsGoingDamped) {
    CameraRig rig;
    CameraDraggable* surface = rig.screens.scene.CreateObject("DragSurface")->AddComponent<CameraDraggable>();
    surface->OnBeginDrag();
    EXPECT_TRUE(rig.controller->currentlyDragging);
    // A drag moves the camera by pixels * size / 450, with the sign turned: 45 * 10 / 450 = 1 to
    // the left, and 90 gives 2 up.
    surface->OnDrag({45, -90});  // at size 10: 450 pixels per size
    EXPECT_NEAR(rig.Position().x, -1, 1e-5f);
    EXPECT_NEAR(rig.Position().y, 2, 1e-5f);
    EXPECT_EQ(rig.moves.back(), rig.Position());
    rig.controller->inertia = {3, 0, 0};
    rig.Frame();
    EXPECT_NEAR(rig.Position().x, -1, 1e-5f) << "no inertia while the finger is down";

    // The release speed is converted like a drag: -900 * 10 / 450 = -20.
    surface->OnEndDrag({900, 0});
    EXPECT_FALSE(rig.controller->currentlyDragging);
    EXPECT_EQ(rig.controller->inertia, (Vec3{-20, 0, 0}));
    // Each frame adds the whole inertia to the position and then damps it by one frame's time: x
    // goes from -1 to -21, and the inertia to -20 * 59 / 60, about -19.67. The next frame lands
    // near -40.67.
    rig.Frame();
    EXPECT_NEAR(rig.Position().x, -21, 1e-4f);
    EXPECT_NEAR(rig.controller->inertia.x, -20 * (1 - kFrame), 1e-4f);
    rig.Frame();
    EXPECT_NEAR(rig.Position().x, -21 - 20 * (1 - kFrame), 1e-3f);
    EXPECT_NEAR(rig.controller->inertia.x, -20 * (1 - kFrame) * (1 - kFrame), 1e-4f);
    EXPECT_EQ(rig.Position().z, -10);
}

TEST(BasicCameraController, DragIsIgnoredWhileFollowingPanningTransitioningOrPinching) {
    struct Case {
        const char* name;
        std::function<void(CameraRig&)> arm;
    };
    // Each case sets one blocking state directly, and no frame runs before MoveBy, so the refusal
    // comes from MoveBy's own check.
    const Case cases[] = {
        {"following", [](CameraRig& r) { r.controller->lockedOn = true; }},
        {"panning", [](CameraRig& r) { r.controller->locked = true; }},
        {"transitioning", [](CameraRig& r) { r.controller->currentView = CurrentView::Transitioning; }},
        {"two touches", [](CameraRig& r) { r.SetTouches({{0, 0}, {10, 10}}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig rig;
        c.arm(rig);
        rig.controller->MoveBy({450, 450});
        EXPECT_EQ(rig.Position(), (Vec3{0, 0, -10}));
    }
}

TEST(BasicCameraController, SizeLimitsFollowTheView) {
    struct Case {
        CurrentView view;
        float by;
        float expected;
    };
    // Starting from size 10, the field clamps 110 to 25 and -90 to 1.45, and the galaxy clamps
    // 1010 to 550 and -990 to 200. A transition has no limits, since it passes through sizes that
    // belong to neither view, so 1010 stands.
    for (Case c : {Case{CurrentView::System, 100, 25}, Case{CurrentView::System, -100, 1.45f},
                   Case{CurrentView::Galaxy, 1000, 550}, Case{CurrentView::Galaxy, -1000, 200},
                   Case{CurrentView::Transitioning, 1000, 1010}}) {
        SCOPED_TRACE(int(c.view));
        CameraRig rig;
        rig.controller->currentView = c.view;
        rig.controller->Zoom(c.by);
        EXPECT_FLOAT_EQ(rig.Size(), c.expected);
        EXPECT_FLOAT_EQ(rig.camera->orthographicSize, c.expected);
        EXPECT_FLOAT_EQ(rig.zooms.back(), c.expected);
    }
}

TEST(BasicCameraController, ZoomButtonsStepByOneAndAHalfWithinTheFieldLimits) {
    CameraRig rig;
    rig.screens.TakeSounds();
    rig.controller->SetZoom(24);
    // True shows more and false shows less: 24 + 1.5 is cut to 25, then 25 - 1.5 gives 23.5. The
    // two directions use different sounds.
    rig.controller->PressZoom(true);
    EXPECT_FLOAT_EQ(rig.Size(), 25);
    rig.controller->PressZoom(false);
    EXPECT_FLOAT_EQ(rig.Size(), 23.5f);
    auto& plays = rig.screens.scene.services().recordingAudio()->plays;
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].key, "Click");
    EXPECT_EQ(plays[1].key, "Close");
    EXPECT_EQ(plays[1].volume, 0.75f);
}

// Runs the zoom out to the galaxy view to its end.
void ToGalaxy(CameraRig& rig) {
    rig.controller->ZoomOutToGalaxyView();
    rig.Wait(2.1);
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller checks
    // the size again before going on.
    ASSERT_EQ(rig.controller->currentView, CurrentView::Galaxy);
}

TEST(BasicCameraController, ZoomButtonsInTheGalaxyViewKeepItsLimitsInsteadOfTheFields) {
    CameraRig rig;
    ToGalaxy(rig);
    ASSERT_EQ(rig.Size(), 300);
    rig.controller->PressZoom(false);
    EXPECT_FLOAT_EQ(rig.Size(), 298.5f) << "one step closer, not the field's 25";
    EXPECT_FLOAT_EQ(rig.zooms.back(), 298.5f);
    rig.controller->PressZoom(true);
    rig.controller->PressZoom(true);
    EXPECT_FLOAT_EQ(rig.Size(), 301.5f);
    // 200 presses would add 300 to 301.5 and 400 presses would take 600 from 550, so both runs go
    // well past their limit and must stop on it.
    for (int i = 0; i < 200; ++i) rig.controller->PressZoom(true);
    EXPECT_FLOAT_EQ(rig.Size(), 550);
    for (int i = 0; i < 400; ++i) rig.controller->PressZoom(false);
    EXPECT_FLOAT_EQ(rig.Size(), 200);
    EXPECT_EQ(rig.controller->currentView, CurrentView::Galaxy);
}

TEST(BasicCameraController, ZoomButtonsDoNothingWhileATransitionOwnsTheSize) {
    CameraRig rig;
    rig.controller->ZoomOutToGalaxyView();
    rig.Wait(1.0);
    rig.screens.TakeSounds();
    const float before = rig.Size();
    rig.ClearReports();
    // A press clamped to the field's limits would jump to 25 in the middle of the ease. Ignored
    // presses also make no sound and report no zoom, and the transition still ends at 300.
    rig.controller->PressZoom(false);
    rig.controller->PressZoom(true);
    EXPECT_EQ(rig.Size(), before) << "no snap to the field's sizes mid-way";
    EXPECT_TRUE(rig.zooms.empty());
    EXPECT_TRUE(rig.screens.scene.services().recordingAudio()->plays.empty());
    rig.Wait(1.1);
    EXPECT_EQ(rig.Size(), 300);
}

TEST(BasicCameraController, InterfaceLeavesAsTheZoomOutStartsAndComesBackOnlyOnceTheFieldIsInView) {
    CameraRig rig;
    rig.controller->inertia = {3, 0, 0};
    EXPECT_EQ(rig.systemAnim->CurrentState(), "") << "nothing played before the first transition";
    rig.controller->ZoomOutToGalaxyView();
    EXPECT_EQ(rig.systemAnim->CurrentState(), "SystemUIOut");
    EXPECT_FALSE(rig.systemUI->activeSelf());
    EXPECT_TRUE(rig.galaxy->activeSelf());
    EXPECT_EQ(rig.controller->inertia, Vec3{}) << "a fling does not carry into the galaxy";
    rig.Wait(2.1);
    EXPECT_EQ(rig.systemAnim->CurrentState(), "SystemUIOut") << "stays out in the galaxy view";
    EXPECT_FALSE(rig.systemUI->activeSelf());

    rig.controller->ZoomInToSystemView();
    // 115 frames are about 1.92 s, just short of the two-second transition; the 0.2 s after the
    // loop takes it past the end, where the interface returns.
    for (int i = 0; i < 115; ++i) {
        rig.Frame();
        ASSERT_EQ(rig.systemAnim->CurrentState(), "SystemUIOut") << "frame " << i << " of the way back";
        ASSERT_FALSE(rig.systemUI->activeSelf());
        ASSERT_TRUE(rig.galaxy->activeSelf());
    }
    rig.Wait(0.2);
    EXPECT_EQ(rig.controller->currentView, CurrentView::System);
    EXPECT_EQ(rig.systemAnim->CurrentState(), "SystemUIIn");
    EXPECT_TRUE(rig.systemUI->activeSelf());
    EXPECT_FALSE(rig.galaxy->activeSelf());
}

TEST(BasicCameraController, NoGalaxyViewWhileFollowingOrPanning) {
    CameraRig rig;
    rig.controller->LockOnTarget(rig.AddTarget({3, 0, 0}));
    rig.controller->ZoomOutToGalaxyView();
    // Waits longer than a whole transition, which shows that the refused request was dropped and
    // not kept for later.
    rig.Wait(2.5);
    EXPECT_EQ(rig.controller->currentView, CurrentView::System) << "the follow would drag the galaxy view to size 8";
    rig.controller->UnlockTarget();

    rig.controller->Pan(rig.AddTarget({-3, 0, 0}));
    rig.controller->ZoomOutToGalaxyView();
    EXPECT_EQ(rig.controller->currentView, CurrentView::System);
    // A pan lasts half a second, so after 0.6 s its lock is gone and the same request is accepted.
    rig.Wait(0.6);
    rig.controller->ZoomOutToGalaxyView();
    EXPECT_EQ(rig.controller->currentView, CurrentView::Transitioning) << "once the pan is over";
}

TEST(BasicCameraController, ViewCentreIsPulledBackOntoTheFogCircle) {
    CameraRig rig;
    // The drag aims at (100, 100), which is (98, 97) from the fog centre and about 138 long.
    // Scaled to length 5 it ends near (5.55, 6.52). The cross product checked below is zero only
    // on that line.
    rig.SetFog({2, 3, 0}, 5);
    rig.controller->MoveBy({-4500, -4500});  // 100 units up and right at size 10
    Vec3 p = rig.Position();
    EXPECT_NEAR((p.xy() - Vec2{2, 3}).Length(), 5, 1e-4f);
    // On the line from the fog centre to where the drag would have taken it, (100, 100).
    EXPECT_NEAR((p.x - 2) * 97 - (p.y - 3) * 98, 0, 1e-3f);
    EXPECT_GT(p.x, 2);
    EXPECT_EQ(p.z, -10);
    EXPECT_EQ(rig.moves.back(), p);

    rig.controller->currentView = CurrentView::Galaxy;
    // The galaxy view has a wider limit: with the same fog the centre stops 250 units out instead
    // of 5.
    rig.controller->MoveBy({-450000, 0});
    EXPECT_NEAR((rig.Position().xy() - Vec2{2, 3}).Length(), 250, 1e-2f);
}

TEST(BasicCameraController, TutorialSearchLocksOntoTheEarlierAsteroidInViewOnce) {
    CameraRig rig;
    rig.AddAsteroid({0, 0, 0}, AsteroidState::Scanned);
    rig.AddAsteroid({40, 0, 0});              // out of view
    // List order decides, not distance: the scanned rock and the far one are passed over, and this
    // one wins over the closer rock added after it.
    Asteroid* first = rig.AddAsteroid({6, 0, 0});
    rig.AddAsteroid({1, 0, 0});               // closer, but later in the list
    rig.Frame();
    EXPECT_TRUE(rig.triggers.empty()) << "not armed";

    rig.controller->SetScanning(true);
    // Finding a rock disarms the search, so 30 frames still give a single trigger.
    for (int i = 0; i < 30; ++i) rig.Frame();
    EXPECT_EQ(rig.triggers, (std::vector<std::string>{"search"}));
    EXPECT_FALSE(rig.controller->scanningForTutorial);
    EXPECT_TRUE(rig.controller->lockedOn);
    EXPECT_EQ(rig.controller->lockedTarget, first->tutorialAnchor);
    const TutorialHighlight& h = TutorialHighlight::Statics();
    // The highlight is given the asteroid itself, while the camera follows its tutorial anchor.
    EXPECT_EQ(h.target, &first->gameObject());
    EXPECT_FLOAT_EQ(h.radius, 0.2f);
    EXPECT_EQ(h.mode, HighlightType::World);
    // Following: the centre closes on the anchor and the size on 8.
    EXPECT_GT(rig.Position().x, 4);
    EXPECT_LT(rig.Size(), 10);
    EXPECT_GT(rig.Size(), 8);
    EXPECT_EQ(rig.Position().z, -10);

    rig.controller->UnlockTarget();
    // This picks the scanned rock, first in the list, which the search above had skipped.
    rig.controller->HighlightScannedAsteroid();
    EXPECT_EQ(rig.controller->lockedTarget, rig.field->asteroids[0]->tutorialAnchor);
}

TEST(BasicCameraController, PanGlidesForHalfASecondAndIgnoresASecondPan) {
    CameraRig rig;
    rig.controller->inertia = {1, 0, 0};
    rig.controller->Pan(rig.AddTarget({4, -2, 7}));
    EXPECT_TRUE(rig.controller->locked);
    EXPECT_EQ(rig.controller->inertia, Vec3{});
    // Had this pan replaced the first, x would be heading for -30 and not be near 2 at the halfway
    // check.
    rig.controller->Pan(rig.AddTarget({-30, 0, 0}));
    rig.Wait(0.25);
    EXPECT_NEAR(rig.Position().x, 2, 0.3f) << "halfway along the ease";
    // 0.45 s in, the pan still holds its lock; the next wait passes 0.5 s by one frame and
    // releases it.
    rig.Wait(0.2);
    EXPECT_TRUE(rig.controller->locked);
    rig.Wait(0.05 + kFrame);
    EXPECT_FALSE(rig.controller->locked);
    EXPECT_NEAR(rig.Position().x, 4, 0.05f);
    EXPECT_NEAR(rig.Position().y, -2, 0.05f);
    EXPECT_EQ(rig.Position().z, -10) << "the camera keeps its depth";
}

TEST(BasicCameraController, GalaxyViewOutAndBackTakeTwoSecondsEach) {
    CameraRig rig;
    rig.SetFog({2, 3, 0}, 1000);
    rig.controller->MoveBy({-450, 0});  // to (1, 0)
    rig.screens.scene.input().PressKey(Key::N);
    rig.Frame();
    rig.screens.scene.input().ReleaseKey(Key::N);

    EXPECT_EQ(rig.controller->currentView, CurrentView::Transitioning);
    EXPECT_TRUE(rig.galaxy->activeSelf());
    EXPECT_EQ(rig.systemAnim->CurrentState(), "SystemUIOut");
    EXPECT_TRUE(rig.secondary->enabled());
    EXPECT_FALSE(rig.systemUI->activeSelf());
    // Ignored during a transition, so the zoom out below carries on unchanged; the call at the way
    // back's start is tested the same way in the other direction.
    rig.controller->ZoomInToSystemView();  // only from the galaxy view
    // The key press already used one frame, so this brings the transition to exactly 1.0 s, where
    // the size is 10 + 290 / 2 = 155.
    rig.Wait(1.0 - kFrame);
    EXPECT_NEAR(rig.effect->transitionAmount, 0.5f, 0.03f);
    EXPECT_NEAR(rig.Size(), 155, 5) << "halfway between 10 and 300 along the ease";
    EXPECT_FLOAT_EQ(rig.secondary->orthographicSize, rig.Size());
    EXPECT_TRUE(rig.effect->DrawsTransition());
    rig.Wait(0.9);
    EXPECT_EQ(rig.controller->currentView, CurrentView::Transitioning);
    rig.Wait(0.1 + 2 * kFrame);  // 2 s, give or take the float sum of frame times
    EXPECT_EQ(rig.controller->currentView, CurrentView::Galaxy);
    EXPECT_EQ(rig.Size(), 300);
    EXPECT_EQ(rig.Position(), (Vec3{2, 3, -10}));
    // At the end the main camera takes over what the secondary one was showing, so the secondary
    // can be switched off.
    EXPECT_EQ(rig.camera->cullingMask, CameraRig::kSecondaryMask);
    EXPECT_FALSE(rig.secondary->enabled());
    EXPECT_EQ(rig.effect->transitionAmount, 0);

    rig.controller->ZoomInToSystemView();
    // The hand-over is undone before the first frame of the way back: the main camera draws the
    // field again, the secondary draws the galaxy, and the blend starts from fully galaxy.
    EXPECT_EQ(rig.camera->cullingMask, CameraRig::kStandardMask);
    EXPECT_TRUE(rig.secondary->enabled());
    EXPECT_EQ(rig.effect->transitionAmount, 1);
    rig.controller->ZoomOutToGalaxyView();  // only from the field
    rig.Wait(1.0);
    EXPECT_NEAR(rig.Size(), 153, 0.01f) << "linear in time on the way in: halfway from 300 to 6";
    EXPECT_NEAR(rig.effect->transitionAmount, 0.5f, 0.03f);
    rig.Wait(0.9);
    EXPECT_EQ(rig.controller->currentView, CurrentView::Transitioning);
    rig.Wait(0.1 + 2 * kFrame);
    EXPECT_EQ(rig.controller->currentView, CurrentView::System);
    EXPECT_EQ(rig.Size(), 6);
    EXPECT_EQ(rig.zooms.back(), 6);
    EXPECT_EQ(rig.systemAnim->CurrentState(), "SystemUIIn");
    EXPECT_FALSE(rig.galaxy->activeSelf());
    EXPECT_TRUE(rig.systemUI->activeSelf());
    EXPECT_FALSE(rig.secondary->enabled());
    EXPECT_FALSE(rig.effect->DrawsTransition());
}

TEST(BasicCameraController, ZoomBarIndicatorRunsFromTopAtClosestToBottomAtFarthest) {
    struct Case {
        float size, level, y;
    };
    // The level is (size - 1.45) / (25 - 1.45) * 100, so 13.225 gives 11.775 / 23.55 = 50. The
    // indicator's y is 5 - level / 10, while its x and z keep the values it was placed with.
    for (Case c : {Case{1.45f, 0, 5}, Case{25, 100, -5}, Case{13.225f, 50, 0}}) {
        SCOPED_TRACE(c.size);
        CameraRig rig;
        rig.controller->SetZoom(c.size);
        rig.Frame();
        EXPECT_NEAR(rig.controller->currentZoomLevel, c.level, 1e-3f);
        EXPECT_NEAR(rig.indicator->localPosition.y, c.y, 1e-4f);
        EXPECT_EQ(rig.indicator->localPosition.x, 1);
        EXPECT_EQ(rig.indicator->localPosition.z, 2);
    }
}

TEST(BasicCameraController, KeysWheelAndPinchZoom) {
    CameraRig rig;
    Input& input = rig.screens.scene.input();
    input.PressKey(Key::Q);
    // A held key changes the size by 0.05 a frame: ten frames of Q add 0.5 and twenty of W take
    // off 1.0.
    for (int i = 0; i < 10; ++i) rig.Frame();
    input.ReleaseKey(Key::Q);
    EXPECT_NEAR(rig.Size(), 10.5f, 1e-4f);
    input.PressKey(Key::W);
    for (int i = 0; i < 20; ++i) rig.Frame();
    input.ReleaseKey(Key::W);
    EXPECT_NEAR(rig.Size(), 9.5f, 1e-4f);
    // Each wheel step is worth 1.5, so two steps take 9.5 down to 6.5.
    input.AddWheel(2);
    rig.Frame();
    EXPECT_NEAR(rig.Size(), 6.5f, 1e-4f) << "a wheel step up shows less";

    rig.controller->inertia = {1, 0, 0};
    rig.SetTouches({{100, 100}, {200, 100}});
    // The first frame with two touches only records their distance and stops any fling. Later
    // frames use the change since the frame before: 100 to 150 to 200 pixels takes off 0.5 twice.
    rig.Frame();
    EXPECT_TRUE(rig.controller->zooming);
    EXPECT_EQ(rig.controller->inertia, Vec3{});
    rig.SetTouches({{100, 100}, {250, 100}});
    rig.Frame();
    rig.SetTouches({{50, 100}, {250, 100}});
    rig.Frame();
    EXPECT_NEAR(rig.Size(), 5.5f, 1e-4f) << "spreading 100 pixels shrinks the size by one";
    rig.SetTouches({{50, 100}});
    rig.Frame();
    EXPECT_FALSE(rig.controller->zooming);
}

TEST(SecondaryRender, HandsItsImageToTheTransitionOnce) {
    CameraRig rig;
    SecondaryRender* render = rig.secondary->gameObject().AddComponent<SecondaryRender>();
    render->galaxyTransition = rig.effect;
    // Zero means that no image is waiting. Taking the image also clears it, so the same one can't
    // be drawn twice.
    EXPECT_EQ(rig.effect->TakeSecondaryImage(), 0u);
    render->Rendered(7);
    EXPECT_EQ(rig.effect->TakeSecondaryImage(), 7u);
    EXPECT_EQ(rig.effect->TakeSecondaryImage(), 0u) << "released once drawn";
}

}  // namespace
}  // namespace drift
