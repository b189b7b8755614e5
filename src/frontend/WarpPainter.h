#pragma once
// The galaxy transition drawn over the field: light streaks rushing out from the centre and a
// brightening core, as strong as the transition's amount.
#include "frontend/DrawContext.h"

namespace drift {

class WarpPainter {
public:
    // amount 0..1; ctx maps output pixels (any map: only the view's size is used).
    static void Draw(float amount, DrawContext& ctx);
};

}  // namespace drift
