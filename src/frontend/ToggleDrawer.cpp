/*
 * Draws a toggle in one of two looks, chosen by whether its object carries a Graphic. The
 * rectangle is mapped to output pixels first, and a missing, empty or off-screen one ends the
 * drawing. One alpha, halved while the toggle can't be used, goes into each colour, so the whole
 * widget fades together.
 */
#include "frontend/ToggleDrawer.h"

#include "frontend/DrawContext.h"
#include "frontend/Palette.h"
#include "frontend/WidgetLook.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"

namespace drift {

void ToggleDrawer::DrawTyped(const Toggle& toggle, DrawContext& ctx) const {
    const RectTransform* rt = toggle.gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    PixelRect r = WidgetLook::Pixels(*rt, ctx);
    if (r.empty() || !WidgetLook::Visible(r, ctx)) return;
    ImDrawList* dl = ctx.list;
    const float a = ctx.alpha * (toggle.IsInteractable() ? 1.0f : 0.5f);
    const float cs = WidgetLook::CanvasScale(ctx);
    if (toggle.gameObject().GetComponent<Graphic>()) {
        float round = std::min(std::min(r.width(), r.height()) * 0.5f, 18 * cs);
        if (toggle.isOn)
            dl->AddRect(r.min, r.max, ToU32(palette::kCool, a), round, 0, std::max(1.5f, 4 * cs));
        else
            dl->AddRectFilled(r.min, r.max, ToU32({0, 0, 0, 0.3f}, a), round);
        return;
    }
    // A switch, as wide as it is tall twice over, at the right of its rectangle.
    float h = std::min(r.height(), r.width() * 0.5f);
    // Capping h at half the width keeps the switch inside its rectangle: 100 x 40 pixels give h 40
    // and w 76, while 60 x 40 give h 30 and w 57.
    float w = h * 1.9f;
    ImVec2 tmin{r.max.x - w, r.centre().y - h * 0.5f}, tmax{r.max.x, r.centre().y + h * 0.5f};
    Color track = toggle.isOn ? Color{0.22f, 0.72f, 0.45f, 1} : Color{0.22f, 0.26f, 0.36f, 1};
    if (toggle.pressed) track = Shade(track, 0.8f);
    dl->AddRectFilled(tmin, tmax, ToU32(track, a), h * 0.5f);
    float kr = h * 0.42f;
    float kx = toggle.isOn ? tmax.x - h * 0.5f : tmin.x + h * 0.5f;
    dl->AddCircleFilled({kx, r.centre().y + kr * 0.1f}, kr, ToU32({0, 0, 0, 0.3f}, a), 24);
    dl->AddCircleFilled({kx, r.centre().y}, kr, ToU32(Color::White(), a), 24);
}

}  // namespace drift
