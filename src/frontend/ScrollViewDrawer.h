#pragma once
// Scroll views draw only a slim scroll bar when their content overflows; the clipping of the content
// to the viewport is done by the interface pass.
#include "frontend/ComponentDrawer.h"
#include "platform/widgets/ScrollView.h"

namespace drift {

class ScrollViewDrawer : public TypedDrawer<ScrollView> {
protected:
    void DrawTyped(const ScrollView& view, DrawContext& ctx) const override;
};

}  // namespace drift
