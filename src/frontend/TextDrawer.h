#pragma once
// Text labels inside their RectTransform, with their colour and size markup, wrapped, aligned and
// shrunk to fit, over a soft shadow that keeps them readable on the field.
#include <imgui.h>

#include "frontend/ComponentDrawer.h"
#include "platform/widgets/Text.h"

namespace drift {

struct LaidText;

class TextDrawer : public TypedDrawer<Text> {
public:
    // Draws an already laid-out text with its top-left corner at `at`.
    static void DrawLaid(const LaidText& laid, ImVec2 at, float alpha, float shadowPx, DrawContext& ctx);

protected:
    void DrawTyped(const Text& text, DrawContext& ctx) const override;
};

}  // namespace drift
