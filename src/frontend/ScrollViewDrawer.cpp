/*
 * Draws a vertical bar along the viewport's right edge, its length showing how much of the content
 * is visible and its place how far it is scrolled.
 */
#include "frontend/ScrollViewDrawer.h"

#include "frontend/DrawContext.h"
#include "frontend/Palette.h"
#include "frontend/WidgetLook.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace drift {

void ScrollViewDrawer::DrawTyped(const ScrollView& view, DrawContext& ctx) const {
    const RectTransform* vp = view.viewport ? view.viewport : view.gameObject().GetComponent<RectTransform>();
    if (!vp || !view.vertical) return;
    Vec2 over = view.Overflow();
    if (over.y <= 0) return;
    PixelRect r = WidgetLook::Pixels(*vp, ctx);
    const float cs = WidgetLook::CanvasScale(ctx);
    float visible = vp->WorldRect().height;
    // A viewport 300 high with 100 of overflow gives 0.75, a bar three quarters of its height.
    float share = visible / (visible + over.y);
    float barH = std::max(r.height() * share, 40 * cs);
    // Position 1 puts the bar at the top, 0 at the bottom.
    float top = r.min.y + (r.height() - barH) * (1 - view.verticalNormalizedPosition());
    float w = 6 * cs, x = r.max.x - w - 4 * cs;
    ctx.list->AddRectFilled({x, top}, {x + w, top + barH}, ToU32({0.7f, 0.8f, 1, 0.35f}, ctx.alpha), w * 0.5f);
}

}  // namespace drift
