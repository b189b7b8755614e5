#include "frontend/TextDrawer.h"

#include <algorithm>

#include "frontend/DrawContext.h"
#include "frontend/Palette.h"
#include "frontend/TextLayout.h"
#include "frontend/WidgetLook.h"
#include "platform/widgets/RectTransform.h"

namespace drift {

void TextDrawer::DrawLaid(const LaidText& laid, ImVec2 at, float alpha, float shadowPx, DrawContext& ctx) {
    for (const TextFragment& f : laid.fragments) {
        if (!f.font || f.colour.a * alpha <= 0.004f) continue;
        ImVec2 p{at.x + f.offset.x, at.y + f.offset.y};
        const char* b = f.text.data();
        const char* e = b + f.text.size();
        if (shadowPx > 0)
            ctx.list->AddText(f.font, f.size, {p.x, p.y + shadowPx}, ToU32(palette::kTextShadow, f.colour.a * alpha), b, e);
        ctx.list->AddText(f.font, f.size, p, ToU32(f.colour, alpha), b, e);
    }
}

void TextDrawer::DrawTyped(const Text& text, DrawContext& ctx) const {
    const RectTransform* rt = text.rectTransform();
    if (!rt || !ctx.fonts || !ctx.texts || text.text.empty() || ctx.alpha * text.color.a <= 0.004f) return;
    PixelRect r = WidgetLook::Pixels(*rt, ctx);
    if (r.width() < 1 || !WidgetLook::Visible(r, ctx)) return;
    TextBox box{r.width(), r.height(), text.alignment, WidgetLook::ElementScale(*rt, ctx)};
    const LaidText& laid = ctx.texts->Get(text, box, *ctx.fonts);
    ImVec2 at{r.min.x, r.min.y + (r.height() - laid.size.y) * 0.5f};
    float shadow = std::max(1.0f, text.fontSize * box.pixelsPerUnit * 0.05f);
    DrawLaid(laid, at, ctx.alpha, shadow, ctx);
    if (!ctx.drawnTexts || laid.fragments.empty()) return;
    DrawnText drawn{&text, ctx.worldSpace, at, {at.x + laid.size.x, at.y + laid.size.y}, laid.fragments.front().size, {}, ctx.alpha};
    for (const TextFragment& f : laid.fragments) {
        drawn.smallestPixels = std::min(drawn.smallestPixels, f.size);
        drawn.colours.push_back(f.colour);
    }
    ctx.drawnTexts->push_back(std::move(drawn));
}

}  // namespace drift
