#include "frontend/LinePlotDrawer.h"

#include <algorithm>
#include <vector>

#include "frontend/DrawContext.h"
#include "frontend/Palette.h"
#include "frontend/WidgetLook.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace drift {

void LinePlotDrawer::DrawTyped(const LinePlot& plot, DrawContext& ctx) const {
    const RectTransform* rt = plot.gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const PixelRect r = WidgetLook::Pixels(*rt, ctx);
    if (r.empty() || !WidgetLook::Visible(r, ctx)) return;
    ImDrawList* dl = ctx.list;
    const float a = ctx.alpha * plot.color.a;
    const float thin = std::max(1.0f, ctx.PixelScale() * 2);

    dl->AddRectFilled(r.min, r.max, ToU32({0, 0, 0, 0.25f}, a));
    const auto grid = [&] {
        for (int g = 0; g <= plot.gridLines + 1; ++g) {
            const float y = r.max.y - r.height() * float(g) / float(plot.gridLines + 1);
            dl->AddLine({r.min.x, y}, {r.max.x, y}, ToU32(plot.gridColour, a), thin);
        }
    };
    const size_t n = std::min(plot.values.size(), std::max<size_t>(plot.span, 2));
    if (n == 0) {
        grid();
        return;
    }
    const size_t first = plot.values.size() - n;
    std::vector<ImVec2> points;
    points.reserve(n);
    for (size_t i = first; i < plot.values.size(); ++i) {
        const Vec2 p = plot.PointAt(i);
        points.push_back({r.min.x + p.x * r.width(), r.max.y - p.y * r.height()});
    }
    // The area under the line as one quad per segment (a concave polygon cannot be filled at once).
    // The fill is opaque, drawn without the anti-aliased fringe (which would leave a faint seam on
    // every edge), and each quad reaches a pixel into the next; the grid goes over it.
    const ImU32 fill = ToU32(plot.fillColour, a);
    const ImDrawListFlags flags = dl->Flags;
    dl->Flags &= ~ImDrawListFlags_AntiAliasedFill;
    for (size_t i = 1; i < points.size(); ++i) {
        const ImVec2 p = points[i - 1], q = points[i];
        const float over = i + 1 < points.size() ? 1.0f : 0;
        dl->AddQuadFilled(p, {q.x + over, q.y}, {q.x + over, r.max.y}, {p.x, r.max.y}, fill);
    }
    dl->Flags = flags;
    grid();
    const float width = std::max(1.5f, ctx.PixelScale() * 5);
    if (points.size() > 1) dl->AddPolyline(points.data(), int(points.size()), ToU32(plot.lineColour, a), 0, width);
    dl->AddCircleFilled(points.back(), width * 1.6f, ToU32(plot.lineColour, a), 16);
}

}  // namespace drift
