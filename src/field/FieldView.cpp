/*
 * Turns camera moves and zoom changes into fog and background values. The static relay stores each
 * value in the active scene's statics and then raises an event; Enable subscribes the fog to those
 * events, and the handlers recompute the shader values from the current radius. A radius change
 * takes the same path: it sets currentRadius and re-sends the zoom.
 */
#include "field/FieldView.h"

#include "field/GameManager.h"
#include "field/GameManagerStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace drift {

namespace {
constexpr float kReferenceAspect = 1080.0f / 1920.0f;
}  // namespace

// ---- Relay --------------------------------------------------------------------------------------

void FieldView::MoveCamera(Vec3 position) {
    GameManagerStatics& s = GameManager::Statics();
    // Stored before the event goes out, because FogCentreViewport reads lastPosition while
    // handling it when no worldToViewport hook is installed.
    s.camera.lastPosition = position;
    s.OnCameraMove.Raise(position);
}

void FieldView::ChangeZoom(float zoom) {
    GameManagerStatics& s = GameManager::Statics();
    s.camera.lastSize = zoom;
    s.OnZoomChange.Raise(zoom);
}

float FieldView::CameraSize() {
    const FieldCameraHooks& c = GameManager::Statics().camera;
    return c.cameraSize ? c.cameraSize() : c.lastSize;
}

Vec3 FieldView::CameraPosition() { return GameManager::Statics().camera.lastPosition; }

void FieldView::RefreshCamera() { ChangeZoom(CameraSize()); }

float FieldView::ScreenAspect() {
    const FieldCameraHooks& c = GameManager::Statics().camera;
    return c.screenAspect ? c.screenAspect() : kReferenceAspect;
}

// ---- Fog ----------------------------------------------------------------------------------------

void FieldView::Enable() {
    GameManagerStatics& s = field_.scene().Statics<GameManagerStatics>();
    zoomSubscription_.Bind(s.OnZoomChange, [this](float z) { OnZoom(z); });
    moveSubscription_.Bind(s.OnCameraMove, [this](Vec3 p) { OnMove(p); });
}

void FieldView::Disable() {
    zoomSubscription_.Reset();
    moveSubscription_.Reset();
}

void FieldView::WidenTo(float radius) {
    // Stopping the earlier widening keeps two routines from writing currentRadius in turn; the new
    // one starts from the radius reached so far, so the circle does not jump.
    field_.StopRoutine(widenRoutine_);
    widenRoutine_ = field_.StartRoutine(Widen(currentRadius, radius));
}

void FieldView::SetRadius(float radius) {
    currentRadius = radius;
    RefreshCamera();
}

Routine FieldView::Widen(float from, float to) {
    float f = 0;
    for (;;) {
        f += field_.time().deltaTime * kFogWidenRate;
        if (f >= 1) break;
        currentRadius = mathf::Lerp(from, to, f);
        RefreshCamera();
        co_await NextFrame{};
    }
    // The loop leaves before drawing a step at or past 1, so the exact target is set here.
    currentRadius = to;
    RefreshCamera();
}

// Without a camera, an orthographic view of the last size centred on the last position.
Vec2 FieldView::FogCentreViewport() const {
    const FieldCameraHooks& c = field_.scene().Statics<GameManagerStatics>().camera;
    const Vec3 centre = field_.FogCentre();
    if (c.worldToViewport) return c.worldToViewport(centre);
    const float size = CameraSize();
    // A size of zero would divide by zero below, so the centre of the view is returned. With size
    // 10 and aspect 0.5625, an x offset of 5.625 gives 5.625 / 11.25 + 0.5 = 1, the right edge.
    if (size == 0) return {0.5f, 0.5f};
    const Vec3 d = centre - c.lastPosition;
    return {d.x / (2 * size * ScreenAspect()) + 0.5f, d.y / (2 * size) + 0.5f};
}

void FieldView::OnZoom(float zoom) {
    fog.ApplyZoom(zoom, currentRadius, FogCentreViewport(), ScreenAspect());
    const Vec3 scale{fog.objectScale, fog.objectScale, 1};
    if (background) background->localScale = scale;
    if (fogObject) fogObject->localScale = scale;
}

void FieldView::OnMove(Vec3 position) { fog.ApplyMove(position, FogCentreViewport(), ScreenAspect()); }

}  // namespace drift
