#pragma once
// Debris: its fragments turning with the body, a slow halo that says "tap me", and the glint that
// sweeps across it (its glint object's position from shineMin to shineMax). The trail is the
// trail effect's particles.
#include "field/Debris.h"
#include "frontend/ComponentDrawer.h"

namespace drift {

class DebrisDrawer : public TypedDrawer<Debris> {
public:
    int DrawOrder() const override { return 4; }

protected:
    void DrawTyped(const Debris& debris, DrawContext& ctx) const override;
};

}  // namespace drift
