/*
 * Lays rings around the revealed disc in output pixels: solid fog outside, a fade across the edge,
 * then a rim brightest at the radius itself.
 */
#include "frontend/FogPainter.h"

#include <cmath>

#include "frontend/Palette.h"
#include "frontend/Shapes.h"

namespace drift {

void FogPainter::Draw(Vec3 centre, float radius, DrawContext& ctx) {
    // Written as a negated comparison so that a NaN radius is turned away too.
    if (!ctx.view || !(radius > 0)) return;
    ImVec2 c = ctx.map.Apply(centre);
    float r = ctx.map.Length(radius);
    // Far enough to cover every corner of the output.
    float far = 0;
    for (float x : {0.0f, float(ctx.view->width())})
        for (float y : {0.0f, float(ctx.view->height())}) far = std::max(far, std::hypot(x - c.x, y - c.y));
    far += 8;
    // A radius of 200 gives an edge of 12, so the fade runs from 188 to 212.
    const float edge = std::max(r * 0.06f, 6.0f);
    const float r0 = std::max(r - edge, 0.0f), r1 = r + edge;
    ImU32 fog = ToU32(palette::kFog, ctx.alpha), clear = ToU32(WithAlpha(palette::kFog, 0), ctx.alpha);
    const int n = std::clamp(int(r * 0.25f) + 48, 48, 160);
    // Not needed once the fade's outer edge lies beyond every corner.
    if (far > r1) shapes::Annulus(ctx.list, c, r1, far, fog, fog, n);
    shapes::Annulus(ctx.list, c, r0, r1, clear, fog, n);
    ImU32 rim = ToU32(palette::kFogEdge, ctx.alpha), rimClear = ToU32(WithAlpha(palette::kFogEdge, 0), ctx.alpha);
    shapes::Annulus(ctx.list, c, r0, r, rimClear, rim, n);
    shapes::Annulus(ctx.list, c, r, r + edge * 0.5f, rim, rimClear, n);
}

}  // namespace drift
