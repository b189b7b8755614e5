#pragma once
// Line plots: the grid lines, the area under the line in the fill colour and the line itself, with a
// dot on the newest value.
#include "frontend/ComponentDrawer.h"
#include "platform/widgets/LinePlot.h"

namespace drift {

class LinePlotDrawer : public TypedDrawer<LinePlot> {
protected:
    void DrawTyped(const LinePlot& plot, DrawContext& ctx) const override;
};

}  // namespace drift
