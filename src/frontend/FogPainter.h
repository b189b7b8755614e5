#pragma once
// The fog of war: dark outside the revealed disc around the fog centre, with a soft edge and a faint
// cool rim at the sensor range.
#include "frontend/DrawContext.h"
#include "platform/engine/Math.h"

namespace drift {

class FogPainter {
public:
    // centre and radius in world units; ctx maps the world.
    static void Draw(Vec3 centre, float radius, DrawContext& ctx);
};

}  // namespace drift
