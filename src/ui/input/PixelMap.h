#pragma once
// An axis-aligned affine map from a drawing space (world units or canvas reference pixels, y up) to
// output pixels (y down): out = (p.x * sx + ox, p.y * sy + oy). The front-end draws through the same
// numbers (its Affine); input maps pointer positions back through Invert.
#include "platform/engine/Math.h"

namespace drift {

struct PixelMap {
    float sx = 1, sy = -1, ox = 0, oy = 0;

    Vec2 Apply(Vec2 p) const { return {p.x * sx + ox, p.y * sy + oy}; }
    Vec2 Invert(Vec2 q) const { return {(q.x - ox) / sx, (q.y - oy) / sy}; }
    // Output pixels per unit of the drawing space.
    float Scale() const { return sx; }
};

}  // namespace drift
