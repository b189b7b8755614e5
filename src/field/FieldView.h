#pragma once
// The game manager's camera relay and fog. The relay (static: it works without a game manager) passes
// the camera's moves and zoom changes on as GameManagerStatics::OnCameraMove / OnZoomChange and
// answers what the field asks of the camera through the hooks the camera controller installs, with
// the last values sent while there are none. The fog keeps the revealed circle (its radius widens as
// sensor research lands) and the fog and background values in step with the camera.
#include "field/FogOfWar.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace drift {

class GameManager;
class GameObject;

class FieldView {
public:
    static constexpr float kFogWidenRate = 0.2f;  // fog widening takes 5 s

    explicit FieldView(GameManager& field) : field_(field) {}

    // --- Relay, on the active scene. The camera calls MoveCamera and ChangeZoom; RefreshCamera
    // re-sends the current size.
    static void MoveCamera(Vec3 position);
    static void ChangeZoom(float zoom);
    static void RefreshCamera();
    static float CameraSize();
    static Vec3 CameraPosition();
    static float ScreenAspect();

    // --- Fog.
    float currentRadius = 20;  // radius of the revealed area
    FogOfWar fog;
    GameObject* background = nullptr;  // scaled with the zoom (scene data; may be missing)
    GameObject* fogObject = nullptr;

    float FogRadius() const { return currentRadius; }
    // Widens (or narrows) the revealed circle to `radius` over 1 / kFogWidenRate seconds.
    void WidenTo(float radius);
    // Sets the radius at once (a loaded game).
    void SetRadius(float radius);

    // The game manager's OnEnable / OnDisable: follow the camera's events while enabled.
    void Enable();
    void Disable();

private:
    void OnZoom(float zoom);
    void OnMove(Vec3 position);
    Vec2 FogCentreViewport() const;
    Routine Widen(float from, float to);

    GameManager& field_;
    RoutineHandle widenRoutine_;
    ScopedSubscription<float> zoomSubscription_;
    ScopedSubscription<Vec3> moveSubscription_;
};

}  // namespace drift
