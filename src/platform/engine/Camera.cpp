#include "platform/engine/Camera.h"

#include "platform/engine/GameObject.h"

namespace drift {

void Camera::SetPixelSize(int width, int height) {
    pixelWidth = width;
    pixelHeight = height;
}

float Camera::Aspect() const {
    if (pixelWidth <= 0 || pixelHeight <= 0) return 1;
    return float(pixelWidth) / float(pixelHeight);
}

Vec3 Camera::Position() const { return gameObject().WorldPosition(); }

Vec2 Camera::WorldToViewport(Vec3 world) const {
    Vec3 offset = world - Position();
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * Aspect();
    // A zero size would divide by zero; everything then sits at the centre.
    if (halfHeight == 0) return {0.5f, 0.5f};
    return {0.5f + offset.x / (2 * halfWidth), 0.5f + offset.y / (2 * halfHeight)};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    Vec2 v = WorldToViewport(world);
    return {v.x * float(pixelWidth), v.y * float(pixelHeight)};
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    Vec3 centre = Position();
    float w = pixelWidth > 0 ? float(pixelWidth) : 1.0f;
    float h = pixelHeight > 0 ? float(pixelHeight) : 1.0f;
    float vx = screen.x / w - 0.5f;
    float vy = screen.y / h - 0.5f;
    return {centre.x + vx * 2 * orthographicSize * Aspect(), centre.y + vy * 2 * orthographicSize, 0};
}

}  // namespace drift
