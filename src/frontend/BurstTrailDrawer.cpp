/*
 * Draws a trail as straight segments between neighbouring points, from the head's colour and full
 * width towards the tail's.
 */
#include "frontend/BurstTrailDrawer.h"

#include "frontend/DrawContext.h"
#include "frontend/Palette.h"

namespace drift {

void BurstTrailDrawer::DrawTyped(const BurstTrail& trail, DrawContext& ctx) const {
    const int n = trail.count();
    if (n < 2 || ctx.alpha <= 0.01f) return;
    const float scale = ctx.PixelScale();
    for (int i = 0; i + 1 < n; ++i) {
        // A segment takes the values at its starting point: with 5 points t is 0, 0.25, 0.5 and
        // 0.75, so the last one is 1 - 0.7 * 0.75 = 0.475 of the full width.
        const float t = float(i) / float(n - 1);
        const Color c{mathf::Lerp(trail.head.r, trail.tail.r, t), mathf::Lerp(trail.head.g, trail.tail.g, t),
                      mathf::Lerp(trail.head.b, trail.tail.b, t), mathf::Lerp(trail.head.a, trail.tail.a, t)};
        if (c.a * ctx.alpha <= 0.01f) continue;
        const float width = trail.width * (1 - 0.7f * t) * scale;
        ctx.list->AddLine(ctx.map.Apply(trail.point(i)), ctx.map.Apply(trail.point(i + 1)), ToU32(c, ctx.alpha),
                          width < 1 ? 1 : width);
    }
}

}  // namespace drift
