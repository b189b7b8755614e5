#pragma once
// An axis-aligned affine map from a drawing space (world units or canvas reference pixels, y up) to
// output pixels (y down): out = (p.x * sx + ox, p.y * sy + oy). Uniform scaling about a point
// composes into another such map, which is all the interface's show and hide animations need.
#include <imgui.h>

#include "platform/engine/Math.h"
#include "ui/input/PixelMap.h"

namespace drift {

struct Affine {
    float sx = 1, sy = -1, ox = 0, oy = 0;

    constexpr Affine() = default;
    constexpr Affine(float sx_, float sy_, float ox_, float oy_) : sx(sx_), sy(sy_), ox(ox_), oy(oy_) {}
    // The view's maps (ViewMapping) are drawn through as they are.
    constexpr Affine(const PixelMap& m) : sx(m.sx), sy(m.sy), ox(m.ox), oy(m.oy) {}

    ImVec2 Apply(Vec2 p) const { return {p.x * sx + ox, p.y * sy + oy}; }
    ImVec2 Apply(Vec3 p) const { return Apply(p.xy()); }
    Vec2 Invert(ImVec2 q) const { return {(q.x - ox) / sx, (q.y - oy) / sy}; }
    // Output pixels per unit of the drawing space.
    float Scale() const { return sx; }
    float Length(float units) const { return units * sx; }
    // This map after scaling the drawing space by k about c.
    Affine ScaledAbout(Vec2 c, float k) const {
        return {sx * k, sy * k, ox + sx * c.x * (1 - k), oy + sy * c.y * (1 - k)};
    }
};

}  // namespace drift
