/*
 * Adds a text field's box, outline and caret to the frame's draw list, with sizes scaled by the
 * canvas. The context's opacity dims all of it, and a field that is not interactable is dimmed
 * further. The caret comes last, so an unfocused field returns before reaching it.
 */
#include "frontend/InputFieldDrawer.h"

#include <cmath>

#include "frontend/DrawContext.h"
#include "frontend/FontSet.h"
#include "frontend/Palette.h"
#include "frontend/TextLayout.h"
#include "frontend/WidgetLook.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace drift {

void InputFieldDrawer::DrawTyped(const InputField& field, DrawContext& ctx) const {
    const RectTransform* rt = field.gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    PixelRect r = WidgetLook::Pixels(*rt, ctx);
    if (r.empty() || !WidgetLook::Visible(r, ctx)) return;
    ImDrawList* dl = ctx.list;
    const float cs = WidgetLook::CanvasScale(ctx);
    const float a = ctx.alpha * (field.IsInteractable() ? 1.0f : 0.55f);
    const float round = std::min(r.height() * 0.3f, 14 * cs);
    if (!field.gameObject().GetComponent<Graphic>())
        dl->AddRectFilled(r.min, r.max, ToU32({0.05f, 0.07f, 0.12f, 0.92f}, a), round);
    Color edge = field.focused() ? palette::kCool : Color{0.35f, 0.42f, 0.58f, 0.8f};
    dl->AddRect(r.min, r.max, ToU32(edge, a), round, 0, std::max(1.0f, (field.focused() ? 3.0f : 2.0f) * cs));
    // The caret shows for the first 0.55 s of each second: at time 3.40 it is drawn, at 3.70 it is
    // not.
    if (!field.focused() || std::fmod(ctx.time, 1.0) > 0.55) return;
    // The caret follows the shown text; an empty field puts it at the start of the text's box.
    const Text* text = field.textComponent;
    const RectTransform* trt = text ? text->rectTransform() : nullptr;
    PixelRect tr = trt ? WidgetLook::Pixels(*trt, ctx) : r;
    float x = tr.min.x + 4 * cs;
    if (text && trt && ctx.texts && ctx.fonts && !text->text.empty()) {
        TextBox box{tr.width(), tr.height(), text->alignment, WidgetLook::ElementScale(*trt, ctx)};
        const LaidText& laid = ctx.texts->Get(*text, box, *ctx.fonts);
        float lineW = laid.size.x;
        // Where the text ends depends on its alignment: in a box from 100 to 300 with text 80
        // wide, left gives 180, right 300 and centred 200 + 40 = 240.
        x = text->alignment == TextAlignment::Left     ? tr.min.x + lineW
            : text->alignment == TextAlignment::Right  ? tr.max.x
                                                       : tr.centre().x + lineW * 0.5f;
        x += 2 * cs;
    }
    // The smaller height counts, so a text box taller than the field cannot stretch the caret past
    // the outline.
    float h = std::min(tr.height(), r.height()) * 0.6f;
    dl->AddLine({x, r.centre().y - h * 0.5f}, {x, r.centre().y + h * 0.5f}, ToU32(palette::kCool, a), std::max(1.0f, 3 * cs));
}

}  // namespace drift
