#pragma once
// The high-contrast look (the player's "highContrast" preference): texts in a light version of their
// colour on a solid dark backing, buttons with a dark face inside a light edge around it. Every text and button
// then stands out from what lies behind it by well over WCAG's 4.5:1, whatever the field shows.
#include "platform/engine/Math.h"

namespace drift {

class HighContrast {
public:
    static constexpr Color kBacking{0.0f, 0.0f, 0.0f, 1};
    static constexpr Color kEdge{1.0f, 1.0f, 1.0f, 1};

    // A button's light edge, in output pixels, at a canvas scale (output pixels per reference pixel).
    static float EdgeWidth(float canvasScale) { return canvasScale * 5 > 3 ? canvasScale * 5 : 3; }

    // WCAG's relative luminance of an sRGB colour.
    static float Luminance(Color c);
    // The colour mixed toward white until its luminance is at least 0.6 (alpha kept): 13:1 on the
    // backing.
    static Color Foreground(Color c);
    // The colour darkened, keeping its hue, to a luminance of at most 0.03, and opaque.
    static Color Face(Color c);
};

}  // namespace drift
