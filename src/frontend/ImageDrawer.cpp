#include "frontend/ImageDrawer.h"

#include "frontend/DrawContext.h"
#include "frontend/HighContrast.h"
#include "frontend/Palette.h"
#include "frontend/Shapes.h"
#include "frontend/SpriteBook.h"
#include "frontend/WidgetLook.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"

namespace drift {

namespace {

constexpr float kTau = 6.2831853f;

// The part of the rectangle that the fill amount shows (radial fills are cut later).
PixelRect Filled(const PixelRect& r, const Image& image) {
    float f = image.FillAmount();
    PixelRect out = r;
    if (image.fillMethod == FillMethod::Horizontal) out.max.x = r.min.x + r.width() * f;
    if (image.fillMethod == FillMethod::Vertical) out.min.y = r.max.y - r.height() * f;
    return out;
}

bool CoversCanvas(const PixelRect& r, const DrawContext& ctx) {
    if (!ctx.view || ctx.worldSpace) return false;
    float cs = ctx.view->canvas().Scale();
    return r.width() >= 1000 * cs || r.height() >= 1800 * cs;
}

}  // namespace

void ImageDrawer::DrawTyped(const Image& image, DrawContext& ctx) const {
    const RectTransform* rt = image.rectTransform();
    if (!rt) return;
    PixelRect r = WidgetLook::Pixels(*rt, ctx);
    if (r.empty() || !WidgetLook::Visible(r, ctx)) return;
    const Selectable* owner = WidgetLook::Owner(image);
    PressState state = WidgetLook::State(owner, ctx);
    Color c = WidgetLook::Tint(image.color, state);
    c.a *= ctx.alpha;
    if (c.a <= 0.004f || image.FillAmount() <= 0) return;
    // Glows are haze over what they surround: the high-contrast look leaves them out.
    if (ctx.highContrast && image.sprite == "glow") return;
    if (!image.sprite.empty()) {
        Sprite(image, r, c, ctx);
        return;
    }
    const bool button = dynamic_cast<const Button*>(owner) != nullptr;
    if (button && ctx.highContrast) {
        HighContrastButton(image, r, c, state == PressState::Pressed, ctx);
        return;
    }
    Panel(image, r, c, button, state == PressState::Pressed, ctx);
    // The selected tab is underlined in the accent colour.
    if (state == PressState::TabSelected) {
        const float cs = WidgetLook::CanvasScale(ctx);
        const float h = std::max(2.0f, 6 * cs), inset = r.width() * 0.18f;
        ctx.list->AddRectFilled({r.min.x + inset, r.max.y - h}, {r.max.x - inset, r.max.y}, ToU32(palette::kAccent, ctx.alpha),
                                h * 0.5f);
    }
}

void ImageDrawer::Panel(const Image& image, const PixelRect& full, Color c, bool button, bool pressed,
                        DrawContext& ctx) {
    ImDrawList* dl = ctx.list;
    if (CoversCanvas(full, ctx)) {
        dl->AddRectFilled(full.min, full.max, ToU32(c));
        return;
    }
    const float cs = WidgetLook::CanvasScale(ctx);
    const float round = std::min(std::min(full.width(), full.height()) * 0.5f, 18 * cs);
    if (image.fillMethod == FillMethod::Radial360 && image.FillAmount() < 1) {
        float f = image.FillAmount();
        float radius = std::min(full.width(), full.height()) * 0.5f;
        shapes::Pie(dl, full.centre(), radius, kTau / 4 - f * kTau, kTau / 4, ToU32(c));
        return;
    }
    PixelRect r = Filled(full, image);
    if (r.empty()) return;
    // Small elements (world-anchored panels seen from afar) keep only their shape.
    const bool detailed = full.height() >= 26;
    if (button) {
        // A raised key: a darker lip below, which the face covers while pressed.
        const float lip = detailed ? std::min(7 * cs, full.height() * 0.12f) : 0;
        if (lip > 0.5f) shapes::RoundRect(dl, {r.min.x, r.min.y + lip}, r.max, ToU32(Shade(c, 0.55f)), round);
        ImVec2 faceMin{r.min.x, r.min.y + (pressed ? lip : 0)}, faceMax{r.max.x, r.max.y - (pressed ? 0 : lip)};
        shapes::RoundRect(dl, faceMin, faceMax, ToU32(c), round);
        if (!detailed) return;
        // Gloss on the upper half of the face.
        float mid = (faceMin.y + faceMax.y) * 0.5f;
        shapes::RoundRect(dl, {faceMin.x + 1, faceMin.y + 1}, {faceMax.x - 1, mid}, ToU32({1, 1, 1, 0.10f * c.a}),
                          round - 1, true, false);
        dl->AddRect(faceMin, faceMax, ToU32(WithAlpha(Mix(c, Color::White(), 0.45f), c.a * 0.45f)), round, 0,
                    std::max(1.0f, 1.5f * cs));
        return;
    }
    shapes::RoundRect(dl, r.min, r.max, ToU32(c), round);
    // Larger panels get a faint light edge, which is what separates them from the field behind.
    const bool large = full.width() > 160 * cs && full.height() > 90 * cs;
    if (large && c.a > 0.5f)
        dl->AddRect(r.min, r.max, ToU32(WithAlpha(Mix(c, palette::kPanelEdge, 0.7f), c.a * 0.5f)), round, 0,
                    std::max(1.0f, 2 * cs));
}

void ImageDrawer::HighContrastButton(const Image& image, const PixelRect& full, Color c, bool pressed, DrawContext& ctx) {
    ImDrawList* dl = ctx.list;
    const float cs = WidgetLook::CanvasScale(ctx);
    const float round = std::min(std::min(full.width(), full.height()) * 0.5f, 18 * cs);
    const PixelRect r = Filled(full, image);
    if (r.empty()) return;
    // The face keeps its hue so the buttons stay told apart; the light edge is what stands out.
    const float opacity = c.a;
    shapes::RoundRect(dl, r.min, r.max, ToU32(HighContrast::Face(c), opacity), round);
    const float edge = HighContrast::EdgeWidth(cs);
    const Color edgeColour = pressed ? palette::kAccent : HighContrast::kEdge;
    // Around the face, not on it, so labels running to the face's border stay on the dark face.
    dl->AddRect({r.min.x - edge * 0.5f, r.min.y - edge * 0.5f}, {r.max.x + edge * 0.5f, r.max.y + edge * 0.5f},
                ToU32(edgeColour, opacity), round + edge * 0.5f, 0, edge);
}

void ImageDrawer::Sprite(const Image& image, const PixelRect& full, Color c, DrawContext& ctx) {
    if (!ctx.sprites) return;
    ImDrawList* dl = ctx.list;
    float f = image.FillAmount();
    if (image.sprite == "ring" && image.fillMethod == FillMethod::Radial360) {
        // Progress rings: an arc from the top, clockwise.
        float radius = std::min(full.width(), full.height()) * 0.45f;
        float thick = std::max(1.5f, radius * 0.16f);
        dl->AddCircle(full.centre(), radius, ToU32(WithAlpha(c, c.a * 0.18f)), shapes::Segments(radius), thick);
        shapes::Arc(dl, full.centre(), radius, kTau / 4 - f * kTau, kTau / 4, ToU32(c), thick);
        return;
    }
    bool cut = f < 1 && image.fillMethod != FillMethod::Radial360;
    if (cut) {
        PixelRect r = Filled(full, image);
        dl->PushClipRect(r.min, r.max, true);
    }
    ctx.sprites->Draw(dl, image.sprite, full.min, full.max, c, ctx.time);
    if (cut) dl->PopClipRect();
}

}  // namespace drift
