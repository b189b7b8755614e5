#include "frontend/PathLineDrawer.h"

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
    for (Vec3 p : line.points) raw.push_back(ctx.map.Apply(p));
    std::vector<ImVec2> pts;
    const int steps = 6;
    pts.reserve(raw.size() * steps);
    for (size_t i = 0; i + 1 < raw.size(); ++i) {
        ImVec2 p0 = raw[i ? i - 1 : 0], p1 = raw[i], p2 = raw[i + 1], p3 = raw[std::min(i + 2, raw.size() - 1)];
        for (int k = 0; k < steps; ++k) {
            float t = float(k) / steps, t2 = t * t, t3 = t2 * t;
            auto cr = [&](float a, float b, float c, float d) {
                return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            pts.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    pts.push_back(raw.back());
    const float ppu = ctx.PixelScale();
    const float thick = std::clamp(ppu * 0.05f, 1.2f, 4.0f);
    ctx.list->AddPolyline(pts.data(), int(pts.size()), ToU32({0.45f, 0.7f, 1, 0.10f}, a), 0, thick * 3.5f);
    shapes::Dashed(ctx.list, pts, kDash * ppu, kGap * ppu, line.offset * ppu, ToU32({0.75f, 0.88f, 1, 0.7f}, a), thick);
}

}  // namespace drift
