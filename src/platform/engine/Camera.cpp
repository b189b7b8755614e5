/*
 * Converts between world units and viewport pixels with one scale for both axes, centred on the
 * position of the camera's object.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace drift {

namespace {
// A size of zero or less would divide by zero; such a camera shows a tiny area instead.
constexpr float kMinSize = 1e-4f;
}  // namespace

Camera* Camera::Instance() { return Scene::Active() ? Scene::Active()->Instance<Camera>() : nullptr; }

void Camera::Awake() {
    if (!scene().StoredInstance<Camera>()) scene().SetInstance<Camera>(this);
}

bool Camera::Sees(const GameObject& obj) const { return (cullingMask & LayerBit(obj.layer())) != 0; }

Vec3 Camera::Position() const { return gameObject().WorldPosition(); }

// The viewport's height covers twice orthographicSize: 1920 / (2 * 5) = 192 pixels per unit by
// default.
float Camera::PixelsPerUnit() const { return viewport.y / (2 * std::max(orthographicSize, kMinSize)); }

Vec2 Camera::HalfExtents() const {
    float h = std::max(orthographicSize, kMinSize);
    return {h * Aspect(), h};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    Vec3 p = Position();
    // At a canvasZoom of 2 the default 192 becomes 96, so a point one unit right of the camera
    // lands at x = 540 + 96 = 636. ScreenToWorld must use the same scale to stay the inverse.
    float ppu = PixelsPerUnit() / canvasZoom;
    return {viewport.x * 0.5f + (world.x - p.x) * ppu, viewport.y * 0.5f + (world.y - p.y) * ppu};
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    Vec3 p = Position();
    float ppu = PixelsPerUnit() / canvasZoom;
    return {p.x + (screen.x - viewport.x * 0.5f) / ppu, p.y + (screen.y - viewport.y * 0.5f) / ppu, 0};
}

Vec2 Camera::WorldToViewport(Vec3 world) const {
    Vec2 s = WorldToScreen(world);
    // An axis without size gives 0 instead of a division by zero.
    return {viewport.x > 0 ? s.x / viewport.x : 0.0f, viewport.y > 0 ? s.y / viewport.y : 0.0f};
}

}  // namespace drift
