#include "frontend/PathLineDrawer.h"

#include <vector>

#include "frontend/DrawContext.h"
#include "frontend/Palette.h"
#include "frontend/Shapes.h"

namespace drift {

void PathLineDrawer::DrawTyped(const PathLine& line, DrawContext& ctx) const {
    float a = mathf::Clamp01(line.opacity) * ctx.alpha;
    if (a <= 0.01f || line.points.size() < 2) return;
    std::vector<ImVec2> pts;
    pts.reserve(line.points.size());
    for (Vec3 p : line.points) pts.push_back(ctx.map.Apply(p));
    const float ppu = ctx.PixelScale();
    const float thick = std::clamp(ppu * 0.05f, 1.2f, 4.0f);
    ctx.list->AddPolyline(pts.data(), int(pts.size()), ToU32({0.45f, 0.7f, 1, 0.10f}, a), 0, thick * 3.5f);
    shapes::Dashed(ctx.list, pts, kDash * ppu, kGap * ppu, line.offset * ppu, ToU32({0.75f, 0.88f, 1, 0.7f}, a), thick);
}

}  // namespace drift
