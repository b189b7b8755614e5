#pragma once
// The UFO while it flies: a saucer with a glass dome, a ring of blinking lights and a soft halo that
// says "tap me". Its trail is the "sparkleTrail" effect's particles.
#include "boosts/EventPather.h"
#include "frontend/ComponentDrawer.h"

namespace drift {

class UfoDrawer : public TypedDrawer<EventPather> {
public:
    int DrawOrder() const override { return 6; }

protected:
    void DrawTyped(const EventPather& route, DrawContext& ctx) const override;
};

}  // namespace drift
