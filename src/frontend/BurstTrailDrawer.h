#pragma once
// A burst picture's trail: segments through its last positions, thinning and fading along the
// template's gradient from the picture to the tail.
#include "frontend/ComponentDrawer.h"
#include "rewards/BurstTrail.h"

namespace drift {

class BurstTrailDrawer : public TypedDrawer<BurstTrail> {
protected:
    void DrawTyped(const BurstTrail& trail, DrawContext& ctx) const override;
};

}  // namespace drift
