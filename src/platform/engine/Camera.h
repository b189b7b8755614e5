#pragma once
// The orthographic camera that looks down on the field. Its position is its object's world position;
// orthographicSize is half the visible height in world units (larger shows more). Screen positions
// are in the pixels of its viewport (the canvas reference pixels, 1080x1920 unless the scene says
// otherwise), origin bottom-left, so game code and the interface share one screen space whatever the
// window's size; the front-end scales that viewport to the window.
//
// One main camera per scene: Instance() is the stored camera, else the first found by scene search.
// The first camera to wake registers itself; a second one (the galaxy transition's) does not take
// the place over, and the camera controller registers its own main camera.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/ICameraView.h"
#include "platform/engine/Math.h"

namespace drift {

class Camera : public Component, public ICameraView {
public:
    static Camera* Instance();

    float orthographicSize = 5;
    Vec2 viewport{1080, 1920};  // pixels, width and height
    uint32_t cullingMask = ~0u;  // layers drawn, one bit per layer
    // How many times the fitted size the interface is drawn (the player's interface scale, about the
    // screen's centre, the field unscaled): screen positions of world points follow it, so interface
    // placed over a field object stays over it.
    float canvasZoom = 1;

    // The mask bit of one layer (0..31); 0 for a layer out of range.
    static constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
    // Whether this camera draws objects of the object's layer.
    bool Sees(const GameObject& obj) const;

    Vec3 Position() const;
    float Aspect() const { return viewport.y > 0 ? viewport.x / viewport.y : 1.0f; }
    // Screen pixels per world unit at the current size.
    float PixelsPerUnit() const;
    // Half the visible width and height in world units.
    Vec2 HalfExtents() const;

    // Mappings between the world (z ignored) and the viewport: screen pixels, and 0..1 fractions.
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;  // z = 0
    Vec2 WorldToViewport(Vec3 world) const;
    Vec2 WorldToScreenPoint(Vec3 world) const override { return WorldToScreen(world); }

protected:
    void Awake() override;
};

}  // namespace drift
