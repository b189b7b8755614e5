#pragma once
// A line plot over its RectTransform: values oldest first, drawn from the left edge towards the
// right, the newest at the right edge when the plot is full. `span` is how many value positions the
// width holds (at least 2); fewer values fill only its right part, so the right edge is always "now".
// The vertical axis runs from 0 at the bottom to yMax at the top, with `gridLines` evenly spaced
// horizontal lines between. The axis labels are Texts of their own beside it.
#include <cstddef>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/widgets/Graphic.h"

namespace drift {

class LinePlot : public Graphic {
public:
    std::vector<double> values;
    size_t span = 60;
    double yMax = 1;
    int gridLines = 4;
    Color lineColour{1, 0.82f, 0.3f, 1};
    Color fillColour{0.24f, 0.21f, 0.12f, 1};  // under the line; opaque, so its pieces meet without seams
    Color gridColour{1, 1, 1, 0.12f};

    // Where value i sits inside the rectangle: x and y from 0 (left, bottom) to 1 (right, top); a
    // value above yMax is held at the top, one below 0 (or not a number) at the bottom.
    Vec2 PointAt(size_t i) const;

    // The smallest 1, 2, 2.5 or 5 times a power of ten at or above v (1 for v <= 0; 2.5 only from 25
    // on): a step for the axis whose grid values read well.
    static double NiceCeiling(double v);

    LinePlot() { raycastTarget = false; }
};

}  // namespace drift
