#pragma once
// The main camera's world-to-screen mapping, implemented by the camera component. Code that needs a
// screen position asks WorldToScreen, which falls back to the identity (x, y) when the scene has no
// camera (headless tests).
#include "platform/engine/Math.h"

namespace drift {

class Scene;

class ICameraView {
public:
    virtual ~ICameraView() = default;
    // Screen pixels, origin bottom-left.
    virtual Vec2 WorldToScreenPoint(Vec3 world) const = 0;

    static Vec2 WorldToScreen(const Scene& scene, Vec3 world);
};

}  // namespace drift
