#pragma once
// The field's one orthographic camera (one per scene): drag, fling with inertia, zoom by buttons,
// keys, wheel and pinch, follow and pan, the zoom bar, the tutorial's asteroid search, and the zoom
// out to the galaxy view and back. While any screen is open the camera does nothing.
//
// The size is the main camera's orthographic size (half the visible height; larger shows more). In
// the System view it stays within 1.45..25 and the view centre within the fog radius of the fog
// centre; in the Galaxy view within 200..550 and 250 of the fog centre; while Transitioning neither
// is limited. Every move and every size change goes through GameManager::MoveCamera / ChangeZoom,
// and the controller answers the field's questions about the view (its camera hooks).
//
// Scene links may be missing: without a zoom bar, galaxy view object, interface animator, transition
// effect or game manager the matching step is skipped.
#include <string>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "ui/CurrentView.h"

namespace drift {

class Animator;
class Camera;
class GameObject;
class GaussianTest;

class BasicCameraController : public Component {
public:
    static BasicCameraController* Instance();

    bool InSystemView() const { return currentView == CurrentView::System; }
    float Size() const;
    Vec3 Position() const;

    // --- Gestures (from CameraDraggable), in reference pixels. MoveBy is ignored while following,
    // panning, transitioning, with more than one touch down, or with a screen open.
    void MoveBy(Vec2 delta);
    void SetInertia(Vec2 delta);

    // --- Size. Zoom adds to the size, SetZoom sets it; both apply the view's limits and report.
    void Zoom(float by);
    void SetZoom(float size);
    // The zoom buttons: zoomIn enlarges the size by 30 x cameraZoomSpeed (shows more), with "Click";
    // otherwise shrinks it, with "Close". The step keeps the current view's limits (a press in the
    // galaxy view stays within 200..550); ignored while a transition owns the size.
    void PressZoom(bool zoomIn);

    // --- Pan: glides to the target's x, y over 0.5 s; ignored while a pan runs.
    void Pan(GameObject* target);

    // --- Follow mode and the tutorial's hooks. A followed target must outlive the follow (field
    // objects are never removed).
    void LockOnTarget(GameObject* target);
    void LockTutorialTarget();
    // Follows the tutorial anchor of the first scanned asteroid, if any.
    void HighlightScannedAsteroid();
    void UnlockTarget();
    // Arms or disarms the search for an unscanned asteroid within view of the centre.
    void SetScanning(bool scan);

    // --- Galaxy view: out only from System (and not while following or panning), in only from
    // Galaxy; each takes galaxyZoomTime.
    void ZoomOutToGalaxyView();
    void ZoomInToSystemView();

    std::string TypeName() const override { return "BasicCameraController"; }

    // Scene data and links.
    // A Camera on this object when not set; registered as the scene's camera.
    Camera* mainCamera = nullptr;
    float cameraZoomSpeed = 0.05f;
    float drag = 1;                // inertia damping per second
    Vec3 inertia{};                // world units per frame
    float minOrthographicCamSize = 1.45f;
    float maxOrthographicCamSize = 25;
    GameObject* topZoomBarTrans = nullptr;
    GameObject* bottomZoomBarTrans = nullptr;
    GameObject* currentZoomLevelObject = nullptr;
    float currentZoomLevel = 0;    // 0 (top of the bar, closest) .. 100 (bottom)
    AnimationCurve galaxyZoomRate;
    float galaxyZoomTime = 2;
    CurrentView currentView = CurrentView::System;
    GameObject* galaxyView = nullptr;
    Animator* systemUIAnim = nullptr;
    GaussianTest* cameraPostProcess = nullptr;
    GameObject* tutorialTarget = nullptr;
    AnimationCurve panCurve;

    // State.
    bool locked = false;    // a pan runs
    bool lockedOn = false;  // following lockedTarget
    GameObject* lockedTarget = nullptr;
    bool currentlyDragging = false;
    bool zooming = false;   // a pinch runs
    bool scanningForTutorial = false;

    static constexpr float kPixelsPerSize = 450;   // a drag of this many pixels moves one size
    static constexpr float kSystemMinSize = 1.45f, kSystemMaxSize = 25;
    static constexpr float kGalaxyMinSize = 200, kGalaxyMaxSize = 550;
    static constexpr float kGalaxyRadius = 250;
    static constexpr float kGalaxySize = 300, kSystemReturnSize = 6;
    static constexpr float kFollowSize = 8, kFollowMoveRate = 8, kFollowZoomRate = 4;
    static constexpr float kPanRate = 2;           // a pan lasts 1 / 2 s
    static constexpr float kPinchPixelsPerSize = 100;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InstallFieldHooks();
    bool InMenu() const;
    void SetSize(float size);
    void ApplySizeLimits();
    void SetPosition(Vec3 position);
    void ClampPosition();
    void ReportMove() const;
    void ReportZoom() const;
    void Follow();
    void SearchForTutorial();
    void RefreshZoomBar();
    void ReadKeys();
    void ApplyInertia();
    Vec3 FogCentreAtCameraDepth() const;
    Routine PanRoutine(Vec3 goal);
    Routine PinchRoutine();
    Routine ZoomOut();
    Routine ZoomIn();
};

}  // namespace drift
