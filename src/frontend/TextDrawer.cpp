/*
 * Draws text labels and, when asked, records what was drawn. DrawTyped turns a label's rectangle
 * into pixels, takes its layout from the cache in the context, centres the block vertically and
 * hands it to DrawLaid, which can also be called directly with a ready layout. In high contrast
 * DrawLaid swaps the shadow for a backing sized by Ink, and ButtonFace supplies the area that
 * backing should keep to. The same Ink result goes into the record, so both describe the same
 * extent.
 */
#include "frontend/TextDrawer.h"

#include <algorithm>
#include <cfloat>
#include <string>
#include <tuple>

#include "frontend/DrawContext.h"
#include "frontend/HighContrast.h"
#include "frontend/Palette.h"
#include "frontend/TextLayout.h"
#include "frontend/WidgetLook.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace drift {

// Measures the fragments where they stand, as laid.size does not say where a line starts: an 80
// pixel line centred in a 200 pixel box begins at 60. Fragments without a font or made only of
// spaces are passed over.
std::pair<ImVec2, ImVec2> TextDrawer::Ink(const LaidText& laid, ImVec2 at) {
    ImVec2 lo{FLT_MAX, FLT_MAX}, hi{-FLT_MAX, -FLT_MAX};
    for (const TextFragment& f : laid.fragments) {
        if (!f.font || f.text.find_first_not_of(' ') == std::string::npos) continue;
        const ImVec2 size = f.font->CalcTextSizeA(f.size, FLT_MAX, 0, f.text.data(), f.text.data() + f.text.size());
        const ImVec2 p{at.x + f.offset.x, at.y + f.offset.y};
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x + size.x), std::max(hi.y, p.y + size.y)};
    }
    // The bounds are still at their starting values when no fragment counted, so an empty extent
    // at the origin is returned instead.
    if (lo.x > hi.x) return {at, at};
    return {lo, hi};
}

void TextDrawer::DrawLaid(const LaidText& laid, ImVec2 at, float alpha, float shadowPx, DrawContext& ctx,
                          const PixelRect* within) {
    if (ctx.highContrast && !laid.fragments.empty()) {
        // A solid backing instead of the shadow: the text reads the same over any part of the field.
        const auto [lo, hi] = Ink(laid, at);
        // The padding follows the first fragment's size with a floor of 6: 20 pixel text gets 6,
        // 50 pixel text gets 9. Half of it is used above and below.
        const float pad = std::max(6.0f, laid.fragments.front().size * 0.18f);
        ImVec2 min{lo.x - pad, lo.y - pad * 0.5f}, max{hi.x + pad, hi.y + pad * 0.5f};
        // Glyphs running over the face's border (a corner badge) keep their whole backing.
        if (within && (lo.x < within->min.x || lo.y < within->min.y || hi.x > within->max.x || hi.y > within->max.y))
            within = nullptr;
        // Reached only when the ink lies wholly inside the face, so the clamp trims padding and
        // cuts no glyph. The corners are then left square.
        if (within) {
            min = {std::max(min.x, within->min.x), std::max(min.y, within->min.y)};
            max = {std::min(max.x, within->max.x), std::min(max.y, within->max.y)};
        }
        if (max.x > min.x && max.y > min.y)
            ctx.list->AddRectFilled(min, max, ToU32(HighContrast::kBacking, alpha), within ? 0 : pad);
    }
    if (ctx.highContrast) shadowPx = 0;
    for (const TextFragment& f : laid.fragments) {
        if (!f.font || f.colour.a * alpha <= 0.004f) continue;
        ImVec2 p{at.x + f.offset.x, at.y + f.offset.y};
        const char* b = f.text.data();
        const char* e = b + f.text.size();
        // The shadow goes in before its own glyphs so they cover it, and it takes the run's
        // opacity so that a faded run has an equally faded shadow.
        if (shadowPx > 0)
            ctx.list->AddText(f.font, f.size, {p.x, p.y + shadowPx}, ToU32(palette::kTextShadow, f.colour.a * alpha), b, e);
        const Color face = ctx.highContrast ? HighContrast::Foreground(f.colour) : f.colour;
        ctx.list->AddText(f.font, f.size, p, ToU32(face, alpha), b, e);
    }
}

namespace {
// The face of the button the text lies on (in the high-contrast look a light edge runs around it), so
// the text's backing leaves that edge in sight; false when it is on no such button.
bool ButtonFace(const Text& text, const DrawContext& ctx, PixelRect& face) {
    // Looks at the text's own object, its parent and its grandparent. A button counts only if its
    // target is an active image without a sprite and at least half opaque; otherwise the search
    // goes on upwards. face is written only when the result is true.
    const GameObject* g = &text.gameObject();
    for (int up = 0; up < 3 && g; ++up, g = g->parent()) {
        const Button* b = g->GetComponent<Button>();
        const auto* image = b ? dynamic_cast<const Image*>(b->targetGraphic) : nullptr;
        if (!image || !image->isActiveAndEnabled() || !image->sprite.empty() || image->color.a < 0.5f) continue;
        const RectTransform* rt = image->rectTransform();
        if (!rt) return false;
        face = WidgetLook::Pixels(*rt, ctx);
        return true;
    }
    return false;
}
}  // namespace

void TextDrawer::DrawTyped(const Text& text, DrawContext& ctx) const {
    const RectTransform* rt = text.rectTransform();
    if (!rt || !ctx.fonts || !ctx.texts || text.text.empty() || ctx.alpha * text.color.a <= 0.004f) return;
    PixelRect r = WidgetLook::Pixels(*rt, ctx);
    if (r.width() < 1 || !WidgetLook::Visible(r, ctx)) return;
    TextBox box{r.width(), r.height(), text.alignment, WidgetLook::ElementScale(*rt, ctx)};
    const LaidText& laid = ctx.texts->Get(text, box, *ctx.fonts);
    // Horizontal alignment is already in the fragment offsets, so the block starts at the
    // rectangle's left edge. Vertically, a 24 pixel block in a 40 pixel rectangle starts 8 down,
    // and one that is too tall sticks out equally above and below.
    ImVec2 at{r.min.x, r.min.y + (r.height() - laid.size.y) * 0.5f};
    float shadow = std::max(1.0f, text.fontSize * box.pixelsPerUnit * 0.05f);
    PixelRect face;
    const bool onButton = ctx.highContrast && ButtonFace(text, ctx, face);
    DrawLaid(laid, at, ctx.alpha, shadow, ctx, onButton ? &face : nullptr);
    if (!ctx.drawnTexts || laid.fragments.empty()) return;
    const auto [inkMin, inkMax] = Ink(laid, at);
    // The values follow the field order of DrawnText, so the two must change together. The record
    // points at the label without owning it and must not be used after the label is gone.
    DrawnText drawn{&text, ctx.worldSpace, at, {at.x + laid.size.x, at.y + laid.size.y}, laid.fragments.front().size, {}, ctx.alpha, inkMin, inkMax};
    for (const TextFragment& f : laid.fragments) {
        drawn.smallestPixels = std::min(drawn.smallestPixels, f.size);
        // One colour per fragment, repeats included, as it appears on screen after the
        // high-contrast change.
        drawn.colours.push_back(ctx.highContrast ? HighContrast::Foreground(f.colour) : f.colour);
    }
    ctx.drawnTexts->push_back(std::move(drawn));
}

}  // namespace drift
