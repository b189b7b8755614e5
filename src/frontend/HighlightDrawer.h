#pragma once
// Draws the tutorial's highlight screen: the whole output darkened except a soft-edged circular
// hole around the highlight point, ringed by a thin breathing outline. Plain geometry, so the
// window and the offscreen screenshot draw it alike.
#include "frontend/ComponentDrawer.h"
#include "tutorial/UIFogTest.h"

namespace drift {

class HighlightDrawer : public TypedDrawer<UIFogTest> {
public:
    static constexpr float kDim = 0.70f;  // opacity of the darkening

protected:
    void DrawTyped(const UIFogTest& fog, DrawContext& ctx) const override;
};

}  // namespace drift
