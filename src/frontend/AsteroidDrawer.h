#pragma once
// Asteroids: the rock from its template's look, at its rock object's position, rotation and scale.
// Unscanned rocks are dimmer, a rock being scanned pulses with a cool rim.
#include "field/Asteroid.h"
#include "frontend/ComponentDrawer.h"

namespace drift {

class AsteroidDrawer : public TypedDrawer<Asteroid> {
public:
    // Radius of an unscaled rock in world units (the rock object's scale multiplies it).
    static constexpr float kBaseRadius = 0.4f;
    static uint32_t Seed(const Asteroid& asteroid);

protected:
    void DrawTyped(const Asteroid& asteroid, DrawContext& ctx) const override;
};

}  // namespace drift
