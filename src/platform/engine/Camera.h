#pragma once
// An orthographic camera looking down the view axis from its object's position. The size is half the
// visible height in world units; the visible width follows the pixel aspect. Screen points are pixels
// with the origin at the bottom-left; viewport points run 0..1 across the same area. Rotation of the
// camera object is ignored (the field is always seen upright).
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class Camera : public Component {
public:
    // Half the visible height in world units; larger shows more.
    float orthographicSize = 5;
    // The pixel area the camera draws into; the front-end sets it from the window.
    int pixelWidth = 1080;
    int pixelHeight = 1920;
    // Layers drawn by this camera, one bit per layer.
    uint32_t cullingMask = ~0u;

    void SetPixelSize(int width, int height);
    // width / height; 1 for an empty pixel area.
    float Aspect() const;
    Vec3 Position() const;

    // Mappings between world, viewport and screen. ScreenToWorld lands on the plane z = 0.
    Vec2 WorldToViewport(Vec3 world) const;
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;

    std::string TypeName() const override { return "Camera"; }
};

}  // namespace drift
