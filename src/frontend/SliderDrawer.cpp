/*
 * Draws a slider as a rounded bar filled up to its normalized value, with a knob when it can be
 * operated. One that cannot is drawn at full height without a knob and so reads as a progress bar.
 * Sizes derive from the control's pixel rectangle, and nothing is drawn when that is missing,
 * empty or not visible.
 */
#include "frontend/SliderDrawer.h"

#include "frontend/DrawContext.h"
#include "frontend/Palette.h"
#include "frontend/WidgetLook.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"

namespace drift {

void SliderDrawer::DrawTyped(const Slider& slider, DrawContext& ctx) const {
    const RectTransform* rt = slider.gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    PixelRect r = WidgetLook::Pixels(*rt, ctx);
    if (r.empty() || !WidgetLook::Visible(r, ctx)) return;
    ImDrawList* dl = ctx.list;
    const bool live = slider.IsInteractable() && slider.interactable;
    const float a = ctx.alpha;
    const float h = r.height();
    // A tall control is drawn as a thinner bar through its middle.
    const float barH = live ? std::min(h, std::max(6.0f, h * 0.35f)) : h;
    const float cy = r.centre().y;
    ImVec2 bmin{r.min.x, cy - barH * 0.5f}, bmax{r.max.x, cy + barH * 0.5f};
    const float round = barH * 0.5f;
    // The dark track is drawn only when the slider's own object has no Graphic.
    if (!slider.gameObject().GetComponent<Graphic>())
        dl->AddRectFilled(bmin, bmax, ToU32({0.16f, 0.2f, 0.3f, 0.95f}, a), round);
    const float t = slider.normalizedValue();
    Color fill = live ? palette::kCool : palette::kAccent;
    if (t > 0) {
        ImVec2 fmax{bmin.x + (bmax.x - bmin.x) * t, bmax.y};
        if (fmax.x - bmin.x < barH) fmax.x = std::min(bmax.x, bmin.x + barH);  // keep the rounded cap whole
        dl->AddRectFilled(bmin, fmax, ToU32(fill, a), round);
        dl->AddRectFilled({bmin.x + 1, bmin.y + 1}, {fmax.x - 1, cy}, ToU32({1, 1, 1, 0.18f}, a), round,
                          ImDrawFlags_RoundCornersTop);
    }
    if (!live) return;
    // The knob is centred on the value, so at either end half of it hangs past the bar. A 40 px
    // control gets a radius of 16.8.
    float kx = bmin.x + (bmax.x - bmin.x) * t, kr = std::max(barH * 0.9f, h * 0.42f);
    dl->AddCircleFilled({kx, cy + kr * 0.12f}, kr, ToU32({0, 0, 0, 0.35f}, a), 24);
    dl->AddCircleFilled({kx, cy}, kr, ToU32(slider.pressed ? Color{0.8f, 0.86f, 0.95f, 1} : Color::White(), a), 24);
    dl->AddCircle({kx, cy}, kr * 0.55f, ToU32(WithAlpha(fill, 0.8f), a), 20, std::max(1.0f, kr * 0.15f));
}

}  // namespace drift
