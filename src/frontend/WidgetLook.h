#pragma once
// Shared pieces of the interface's look: where a RectTransform lands in output pixels, and how a
// pressable widget tints its graphic when pressed or disabled.
#include <imgui.h>

#include "frontend/DrawContext.h"
#include "platform/engine/Math.h"

namespace drift {

class Graphic;
class RectTransform;
class Selectable;

struct PixelRect {
    ImVec2 min, max;  // top-left and bottom-right, output pixels
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    ImVec2 centre() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    bool empty() const { return width() <= 0.25f || height() <= 0.25f; }
};

enum class PressState { Normal, Pressed, Disabled };

class WidgetLook {
public:
    static PixelRect Pixels(const RectTransform& rt, const DrawContext& ctx);
    // Whether any of the rectangle lies on the output image (with a small margin for shadows).
    static bool Visible(const PixelRect& r, const DrawContext& ctx) {
        return !ctx.view || (r.max.x >= -4 && r.max.y >= -4 && r.min.x <= float(ctx.view->width()) + 4 &&
                             r.min.y <= float(ctx.view->height()) + 4);
    }
    // The widget that tints this graphic (a Selectable on its object or its parent naming it as
    // targetGraphic), or nullptr.
    static const Selectable* Owner(const Graphic& g);
    static PressState State(const Selectable* s);
    static Color Tint(Color c, PressState state);
    // Output pixels per canvas reference pixel (for borders and roundings that should look the same
    // in world-anchored panels and on screen).
    static float CanvasScale(const DrawContext& ctx);
    // Output pixels per reference pixel of this element, its scale included.
    static float ElementScale(const RectTransform& rt, const DrawContext& ctx);
};

}  // namespace drift
