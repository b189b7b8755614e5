/*
 * Drives the orthographic camera from gestures, keys, a followed target and timed routines. Update
 * works in a fixed order: an open menu stops it, a follow takes the frame over, and only then come
 * the tutorial search, zoom bar, keys, fling and pinch. currentView picks the limits, while locked
 * and lockedOn decide which movements may act. A change is applied first, then limited, then
 * reported to GameManager, so the field hears the values actually in force.
 */
#include "ui/BasicCameraController.h"

#include <cmath>

#include "field/Asteroid.h"
#include "field/GameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Animator.h"
#include "tutorial/TutorialManager.h"
#include "ui/AudioManager.h"
#include "ui/GaussianTest.h"
#include "ui/UIManager.h"

namespace drift {

namespace {

float PlanarDistance(Vec3 a, Vec3 b) { return (a.xy() - b.xy()).Length(); }

// Keeps the start's z, so following a target does not pull the camera onto the target's plane.
Vec3 LerpXY(Vec3 from, Vec3 to, float t) {
    Vec3 p = mathf::Lerp(from, to, t);
    p.z = from.z;
    return p;
}

// Needs at least two touches, so the count must be checked before the call.
float TouchSpread(const Input& input) {
    const std::vector<Touch>& t = input.Touches();
    return (t[0].position - t[1].position).Length();
}

}  // namespace

BasicCameraController* BasicCameraController::Instance() {
    Scene* scene = Scene::Active();
    return scene ? scene->Instance<BasicCameraController>() : nullptr;
}

// Leaves mainCamera set: the scene link, else a Camera on this object, else a new one. The view
// methods and the hooks use it without a null test.
void BasicCameraController::Awake() {
    scene().SetInstance<BasicCameraController>(this);
    if (!mainCamera) mainCamera = gameObject().GetComponent<Camera>();
    if (!mainCamera) mainCamera = gameObject().AddComponent<Camera>();
    scene().SetInstance<Camera>(mainCamera);
    InstallFieldHooks();
}

void BasicCameraController::InstallFieldHooks() {
    FieldCameraHooks& hooks = scene().Statics<GameManagerStatics>().camera;
    hooks.cameraSize = [this] { return Size(); };
    hooks.worldToViewport = [this](Vec3 world) { return mainCamera->WorldToViewport(world); };
    hooks.screenAspect = [this] { return mainCamera->Aspect(); };
    hooks.inCloseSystemView = [this] { return InSystemView(); };
}

// A controller that was replaced as the scene's instance leaves the hooks alone, since the newer
// one's Awake has pointed them at itself.
void BasicCameraController::OnDestroy() {
    // The hooks point at this controller; the field falls back to its last known view.
    if (scene().StoredInstance<BasicCameraController>() != this) return;
    FieldCameraHooks& hooks = scene().Statics<GameManagerStatics>().camera;
    hooks.cameraSize = nullptr;
    hooks.worldToViewport = nullptr;
    hooks.screenAspect = nullptr;
    hooks.inCloseSystemView = nullptr;
}

void BasicCameraController::Start() {
    ReportZoom();
    ReportMove();
}

// ---- View state -------------------------------------------------------------------------------

float BasicCameraController::Size() const { return mainCamera->orthographicSize; }

Vec3 BasicCameraController::Position() const { return mainCamera->gameObject().WorldPosition(); }

bool BasicCameraController::InMenu() const {
    const UIManager* ui = scene().Instance<UIManager>();
    return ui && ui->InMenu();
}

void BasicCameraController::ReportMove() const { GameManager::MoveCamera(Position()); }

void BasicCameraController::ReportZoom() const { GameManager::ChangeZoom(Size()); }

void BasicCameraController::SetSize(float size) { mainCamera->orthographicSize = size; }

// Transitioning matches neither line, so the zoom can pass through the sizes between 25 and 200
// that both views forbid.
void BasicCameraController::ApplySizeLimits() {
    if (currentView == CurrentView::System) SetSize(mathf::Clamp(Size(), kSystemMinSize, kSystemMaxSize));
    if (currentView == CurrentView::Galaxy) SetSize(mathf::Clamp(Size(), kGalaxyMinSize, kGalaxyMaxSize));
}

void BasicCameraController::SetPosition(Vec3 position) { mainCamera->gameObject().SetWorldPosition(position); }

// Pulls a centre outside the circle back along its own direction. With the fog at (0, 0) and
// radius 10, a camera at (12, 16) is 20 away and lands on (6, 8); z is kept.
void BasicCameraController::ClampPosition() {
    if (currentView == CurrentView::Transitioning) return;
    const GameManager* fog = GameManager::Instance();
    if (!fog) return;
    float radius = currentView == CurrentView::System ? fog->FogRadius() : kGalaxyRadius;
    Vec3 position = Position();
    Vec2 offset = position.xy() - fog->FogCentre().xy();
    if (offset.Length() <= radius) return;
    Vec2 onCircle = fog->FogCentre().xy() + offset.Normalized() * radius;
    SetPosition({onCircle.x, onCircle.y, position.z});
}

Vec3 BasicCameraController::FogCentreAtCameraDepth() const {
    const GameManager* fog = GameManager::Instance();
    Vec3 centre = fog ? fog->FogCentre() : Vec3{};
    return {centre.x, centre.y, Position().z};
}

// ---- Gestures ---------------------------------------------------------------------------------

void BasicCameraController::MoveBy(Vec2 delta) {
    if (lockedOn || locked || currentView == CurrentView::Transitioning) return;
    if (input().TouchCount() > 1 || InMenu()) return;
    // Scaling by the size makes a drag cover the same share of the view at every zoom, and the
    // minus sign moves the camera against the finger. At size 9, 100 pixels to the right give -100
    // / 450 * 9 = -2 units.
    Vec2 move = -delta / kPixelsPerSize * Size();
    SetPosition(Position() + Vec3(move));
    ClampPosition();
    ReportMove();
}

void BasicCameraController::SetInertia(Vec2 delta) {
    // A release over an open screen must not fling the field once the screen closes.
    if (InMenu()) return;
    inertia = Vec3(-delta / kPixelsPerSize * Size());
}

// ---- Size -------------------------------------------------------------------------------------

void BasicCameraController::Zoom(float by) { SetZoom(Size() + by); }

void BasicCameraController::SetZoom(float size) {
    SetSize(size);
    // Limits come before the report, so handlers receive the clamped size and not the requested
    // one.
    ApplySizeLimits();
    ReportZoom();
}

void BasicCameraController::PressZoom(bool zoomIn) {
    // Clamping to the field's sizes here as well would snap a galaxy view of 300 down to 25; Zoom
    // already keeps each view's own limits.
    if (currentView == CurrentView::Transitioning) return;
    AudioManager::Play(zoomIn ? "Click" : "Close", 0.75f);
    float step = 30 * cameraZoomSpeed;
    Zoom(zoomIn ? step : -step);
}

// ---- Follow, pan and the tutorial -------------------------------------------------------------

void BasicCameraController::LockOnTarget(GameObject* target) {
    // The fling is dropped so it cannot resume after the follow. A null target still locks: Follow
    // then does nothing and the camera stands still until UnlockTarget.
    lockedOn = true;
    inertia = {};
    lockedTarget = target;
}

void BasicCameraController::LockTutorialTarget() { LockOnTarget(tutorialTarget); }

void BasicCameraController::HighlightScannedAsteroid() {
    const GameManager* field = GameManager::Instance();
    if (!field) return;
    if (Asteroid* asteroid = field->GetScannedAsteroid()) LockOnTarget(asteroid->tutorialAnchor);
}

void BasicCameraController::UnlockTarget() { lockedOn = false; }

void BasicCameraController::SetScanning(bool scan) { scanningForTutorial = scan; }

void BasicCameraController::Pan(GameObject* target) {
    if (locked || !target) return;
    Vec3 goal = target->WorldPosition();
    // The goal is read once, so a target that moves during the pan is not chased.
    StartRoutine(PanRoutine({goal.x, goal.y, Position().z}));
}

// While locked is true, drags, flings, a second pan and the galaxy zoom-out are refused. Each step
// is clamped, so a target outside the allowed circle leaves the camera at its edge.
Routine BasicCameraController::PanRoutine(Vec3 goal) {
    inertia = {};
    locked = true;
    const Vec3 start = Position();
    for (float t = 0; t < 1;) {
        SetPosition(mathf::Lerp(start, goal, panCurve.Evaluate(t)));
        ClampPosition();
        ReportMove();
        t += kPanRate * time().deltaTime;
        co_await NextFrame{};
    }
    locked = false;
}

void BasicCameraController::Follow() {
    if (!lockedTarget) return;
    float dt = time().deltaTime;
    // Closes a share of the remaining gap each frame, which gives a soft arrival: at 60 frames per
    // second 8/60, about 13%, of the distance and 4/60, about 7%, of the size difference.
    SetPosition(LerpXY(Position(), lockedTarget->WorldPosition(), dt * kFollowMoveRate));
    SetSize(mathf::Lerp(Size(), kFollowSize, dt * kFollowZoomRate));
    ClampPosition();
    ReportMove();
    ReportZoom();
    zooming = false;
}

void BasicCameraController::SearchForTutorial() {
    GameManager* field = GameManager::Instance();
    if (!field) return;
    for (int i = 0; i < field->AsteroidCount(); ++i) {
        Asteroid* asteroid = field->GetAsteroid(i);
        if (!asteroid || asteroid->State() != AsteroidState::Unscanned) continue;
        // Size is half the visible height, so the asteroid must be nearer the centre than the top
        // edge is: at size 6, one 5.9 away counts and one 6 away does not.
        if (PlanarDistance(asteroid->gameObject().WorldPosition(), Position()) >= Size()) continue;
        TutorialManager::OnTrigger("search");
        if (TutorialManager* tutorial = TutorialManager::Instance())
            tutorial->DoCustomHighlight(&asteroid->gameObject(), 0.2f, HighlightType::World);
        // Disarms the search, which would otherwise trigger again once the follow ends.
        scanningForTutorial = false;
        LockOnTarget(asteroid->tutorialAnchor);
        return;
    }
}

// ---- Per frame --------------------------------------------------------------------------------

void BasicCameraController::Update() {
    if (InMenu()) return;
    if (lockedOn) {
        Follow();
        return;
    }
    if (scanningForTutorial) SearchForTutorial();
    RefreshZoomBar();
    ReadKeys();
    ApplyInertia();
    // A running pinch keeps zooming true, so two resting fingers start one routine rather than one
    // per frame.
    if (zooming) return;
    if (input().TouchCount() >= 2) StartRoutine(PinchRoutine());
}

void BasicCameraController::RefreshZoomBar() {
    if (!topZoomBarTrans || !bottomZoomBarTrans || !currentZoomLevelObject) return;
    float span = maxOrthographicCamSize - minOrthographicCamSize;
    if (span == 0) return;
    // Maps the size to 0..100, then to an offset from the bar's middle: with the default range,
    // size 1.45 gives 0 and +d / 2, 13.225 gives 50 and 0, and 25 gives 100 and -d / 2.
    currentZoomLevel = 100 / span * (Size() - minOrthographicCamSize);
    float d = Vec3::Distance(topZoomBarTrans->WorldPosition(), bottomZoomBarTrans->WorldPosition());
    currentZoomLevelObject->localPosition.y = -(d / 100 * currentZoomLevel - d / 2);
}

void BasicCameraController::ReadKeys() {
    const Input& in = input();
    // Held keys add their step every frame, not per second. A scroll of 1 at the default speed
    // gives 1 * 0.05 * -30 = -1.5, so a positive scroll moves closer.
    if (in.GetKey(Key::Q)) Zoom(cameraZoomSpeed);
    if (in.GetKey(Key::W)) Zoom(-cameraZoomSpeed);
    if (float wheel = in.MouseScrollDelta(); wheel != 0) Zoom(wheel * cameraZoomSpeed * -30);
    if (!in.GetKeyDown(Key::N)) return;
    if (currentView == CurrentView::System) ZoomOutToGalaxyView();
    else if (currentView == CurrentView::Galaxy) ZoomInToSystemView();
}

void BasicCameraController::ApplyInertia() {
    if (currentlyDragging || locked || inertia == Vec3{}) return;
    SetPosition(Position() + inertia);
    ClampPosition();
    // Takes away drag * deltaTime of what is left: with drag 1 at 60 frames per second, 59/60 of
    // the fling survives each frame.
    inertia = mathf::Lerp(inertia, Vec3{}, drag * time().deltaTime);
    ReportMove();
}

Routine BasicCameraController::PinchRoutine() {
    zooming = true;
    inertia = {};
    float previous = TouchSpread(input());
    for (;;) {
        co_await NextFrame{};
        if (input().TouchCount() < 2 || InMenu()) break;
        float spread = TouchSpread(input());
        // Spreading the fingers shrinks the size: from 200 to 250 pixels gives 50 / -100 = -0.5.
        // Each step is measured against the last frame, so the steps add up.
        Zoom((spread - previous) / -kPinchPixelsPerSize);
        previous = spread;
    }
    zooming = false;
}

// ---- Galaxy view ------------------------------------------------------------------------------

void BasicCameraController::ZoomOutToGalaxyView() {
    if (currentView != CurrentView::System) return;
    // A follow or a pan moves the camera every frame too: the galaxy view would end up dragged
    // back to the field's sizes.
    if (lockedOn || locked) return;
    StartRoutine(ZoomOut());
}

void BasicCameraController::ZoomInToSystemView() {
    if (currentView != CurrentView::Galaxy) return;
    StartRoutine(ZoomIn());
}

// Transitioning is set first to lift both views' limits, and Galaxy is set last, once the size
// lies in its range.
Routine BasicCameraController::ZoomOut() {
    currentView = CurrentView::Transitioning;
    inertia = {};  // a fling must not carry on into the other view
    if (galaxyView) galaxyView->SetActive(true);
    if (systemUIAnim) systemUIAnim->Play("SystemUIOut");
    const float startZoom = Size();
    const Vec3 start = Position();
    const Vec3 goal = FogCentreAtCameraDepth();
    if (cameraPostProcess) cameraPostProcess->StartTransition(CurrentView::Galaxy);
    for (float f = 0; f < 1;) {
        float a = galaxyZoomRate.Evaluate(f);
        SetZoom(mathf::Lerp(startZoom, kGalaxySize, a));
        SetPosition(mathf::Lerp(start, goal, a));
        ReportMove();
        if (cameraPostProcess) {
            cameraPostProcess->SetTransitionAmount(a);
            if (cameraPostProcess->secondaryCamera) cameraPostProcess->secondaryCamera->orthographicSize = Size();
        }
        f += time().deltaTime / galaxyZoomTime;
        co_await NextFrame{};
    }
    // The loop's last step is taken with f below 1, so the end size is set here.
    SetZoom(kGalaxySize);
    if (cameraPostProcess) cameraPostProcess->EndTransition(CurrentView::Galaxy);
    currentView = CurrentView::Galaxy;
}

Routine BasicCameraController::ZoomIn() {
    currentView = CurrentView::Transitioning;
    inertia = {};
    const float startZoom = Size();
    const Vec3 start = Position();
    const Vec3 goal = FogCentreAtCameraDepth();
    if (cameraPostProcess) cameraPostProcess->StartTransition(CurrentView::System);
    // The position curve is read at f * 1.5, which reaches 1 at f = 2/3, about 1.33 s into the
    // default 2 s, while the size runs evenly with f.
    for (float f = 0; f < 1;) {
        float a = galaxyZoomRate.Evaluate(f);
        // The view centres faster than it zooms, so the field is in place before it fills the screen.
        SetPosition(mathf::Lerp(start, goal, galaxyZoomRate.Evaluate(f * 1.5f)));
        ReportMove();
        SetZoom(mathf::Lerp(startZoom, kSystemReturnSize, f));
        if (cameraPostProcess) {
            cameraPostProcess->SetTransitionAmount(1 - a);
            if (cameraPostProcess->secondaryCamera) cameraPostProcess->secondaryCamera->orthographicSize = Size();
        }
        f += time().deltaTime / galaxyZoomTime;
        co_await NextFrame{};
    }
    SetZoom(kSystemReturnSize);
    if (cameraPostProcess) cameraPostProcess->EndTransition(CurrentView::System);
    if (systemUIAnim) systemUIAnim->Play("SystemUIIn");
    // The galaxy view stays active through the whole zoom and is hidden only at its end.
    if (galaxyView) galaxyView->SetActive(false);
    currentView = CurrentView::System;
}

}  // namespace drift
