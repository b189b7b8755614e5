/*
 * Maps a route's points to the screen, drops the route if their bounding box lies outside the
 * view, and smooths them into one polyline. That polyline is drawn twice: as a wide faint band,
 * then as thinner, brighter dashes. Routes with fewer than two points or almost no opacity draw
 * nothing.
 */
#include "frontend/PathLineDrawer.h"

#include <cmath>
#include <vector>

#include "frontend/DrawContext.h"
#include "frontend/Palette.h"
#include "frontend/Shapes.h"

namespace drift {

void PathLineDrawer::DrawTyped(const PathLine& line, DrawContext& ctx) const {
    float a = mathf::Clamp01(line.opacity) * ctx.alpha;
    if (a <= 0.01f || line.points.size() < 2) return;
    // The route's points are a coarse sampling of its curve; a Catmull-Rom pass through them draws
    // the curve rather than its corners.
    std::vector<ImVec2> raw;
    raw.reserve(line.points.size());
    ImVec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (Vec3 p : line.points) {
        ImVec2 q = ctx.map.Apply(p);
        raw.push_back(q);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    // Without a view the right and lower limits are so large that in practice only routes wholly
    // to the left or above are dropped.
    const float w = ctx.view ? float(ctx.view->width()) : 1e9f, h = ctx.view ? float(ctx.view->height()) : 1e9f;
    if (hi.x < -8 || hi.y < -8 || lo.x > w + 8 || lo.y > h + 8) return;
    std::vector<ImVec2> pts;
    pts.reserve(raw.size() * 6);
    for (size_t i = 0; i + 1 < raw.size(); ++i) {
        // The end points stand in for missing neighbours: p0 equals p1 in the first segment, and
        // p3 equals p2 in the last.
        ImVec2 p0 = raw[i ? i - 1 : 0], p1 = raw[i], p2 = raw[i + 1], p3 = raw[std::min(i + 2, raw.size() - 1)];
        // About one point every dozen pixels: smooth on screen, no more geometry than that.
        const int steps = std::clamp(int(std::hypot(p2.x - p1.x, p2.y - p1.y) / 12), 1, 6);
        // A segment 60 pixels long gets 5 steps, t = 0 to 0.8. t = 1 is left out because it is the
        // next segment's first point.
        for (int k = 0; k < steps; ++k) {
            float t = float(k) / steps, t2 = t * t, t3 = t2 * t;
            auto cr = [&](float a, float b, float c, float d) {
                return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            pts.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // No segment adds its own end, so the route's last point is added here.
    pts.push_back(raw.back());
    const float ppu = ctx.PixelScale();
    const float thick = std::clamp(ppu * 0.05f, 1.2f, 4.0f);
    const ImVec4 clip{-8, -8, w + 8, h + 8};
    shapes::NoAntiAlias plain(ctx.list);
    shapes::Dashed(ctx.list, pts, 1e6f, 0, 0, ToU32({0.45f, 0.7f, 1, 0.10f}, a), thick * 3.5f, clip);
    shapes::Dashed(ctx.list, pts, kDash * ppu, kGap * ppu, line.offset * ppu, ToU32({0.75f, 0.88f, 1, 0.7f}, a), thick,
                   clip);
}

}  // namespace drift
