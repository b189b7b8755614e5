/*
 * Answers the questions widget drawers share: where a rectangle lands in output pixels, which
 * widget governs a graphic, what state that widget is in, and how the state changes a colour. A
 * drawer can chain Owner, State and Tint, since State takes the null that Owner may return and
 * calls it Normal.
 */
#include "frontend/WidgetLook.h"

#include "frontend/Palette.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Selectable.h"

namespace drift {

// Maps two opposite corners and then sorts them, so min stays top-left even when the map flips an
// axis.
PixelRect WidgetLook::Pixels(const RectTransform& rt, const DrawContext& ctx) {
    Rect r = rt.WorldRect();
    ImVec2 a = ctx.map.Apply(Vec2{r.x, r.y + r.height});
    ImVec2 b = ctx.map.Apply(Vec2{r.x + r.width, r.y});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

const Selectable* WidgetLook::Owner(const Graphic& g) {
    const GameObject* obj = &g.gameObject();
    // Two rounds at most: the graphic's own object, then its parent.
    for (int up = 0; up < 2 && obj; ++up, obj = obj->parent())
        for (auto& c : obj->components())
            if (auto* s = dynamic_cast<const Selectable*>(c.get()); s && s->targetGraphic == &g && !s->destroyed())
                return s;
    return nullptr;
}

PressState WidgetLook::State(const Selectable* s, const DrawContext& ctx) {
    if (!s) return PressState::Normal;
    // Tabs are tested before the disabled case because a tab that is not interactable is the
    // selected one and must not be greyed.
    if (ctx.tabButtons && ctx.tabButtons->count(s)) {
        if (!s->interactable) return PressState::TabSelected;
        return s->pressed ? PressState::Pressed : PressState::TabIdle;
    }
    if (!s->IsInteractable()) return PressState::Disabled;
    return s->pressed ? PressState::Pressed : PressState::Normal;
}

Color WidgetLook::Tint(Color c, PressState state) {
    if (state == PressState::Pressed) return Shade(c, 0.78f);
    if (state == PressState::TabSelected) return Mix(c, Color::White(), 0.12f);
    if (state == PressState::TabIdle) return WithAlpha(Shade(c, 0.55f), c.a);
    if (state == PressState::Disabled) {
        // A weighted brightness: pure red gives a grey of 0.3, pure green 0.59.
        float grey = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
        Color flat{grey, grey, grey, c.a};
        return Shade(Mix(c, flat, 0.7f), 0.62f);
    }
    return c;
}

float WidgetLook::CanvasScale(const DrawContext& ctx) { return ctx.view ? ctx.view->canvas().Scale() : 1.0f; }

float WidgetLook::ElementScale(const RectTransform& rt, const DrawContext& ctx) {
    // Only the x scale is read, so an element stretched unevenly gets its horizontal factor.
    return rt.gameObject().LossyScale().x * ctx.PixelScale();
}

}  // namespace drift
