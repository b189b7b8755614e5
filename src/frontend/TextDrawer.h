#pragma once
// Text labels inside their RectTransform, with their colour and size markup, wrapped, aligned and
// shrunk to fit, over a soft shadow that keeps them readable on the field.
#include <imgui.h>

#include <utility>
#include <vector>

#include "frontend/ComponentDrawer.h"
#include "frontend/WidgetLook.h"
#include "platform/widgets/Text.h"

namespace drift {

struct LaidText;

// One label as drawn: where its laid-out block landed (output pixels), its smallest glyph size after
// any shrink to fit, and the colours of its runs with the opacity it was drawn at.
struct DrawnText {
    const Text* text = nullptr;
    bool worldSpace = false;
    ImVec2 min, max;
    float smallestPixels = 0;
    std::vector<Color> colours;
    float alpha = 1;
    ImVec2 inkMin, inkMax;  // the glyphs' own extent (output pixels)
};

class TextDrawer : public TypedDrawer<Text> {
public:
    // Draws an already laid-out text with its top-left corner at `at`.
    // In high contrast a solid backing goes behind it, kept inside `within` when given (a button's
    // face inside its light edge).
    static void DrawLaid(const LaidText& laid, ImVec2 at, float alpha, float shadowPx, DrawContext& ctx,
                         const PixelRect* within = nullptr);
    // Where the glyphs of a laid-out text drawn at `at` land: {min, max}.
    static std::pair<ImVec2, ImVec2> Ink(const LaidText& laid, ImVec2 at);

protected:
    void DrawTyped(const Text& text, DrawContext& ctx) const override;
};

}  // namespace drift
