#pragma once
// Pins the HUD to the canvas's edges, so a canvas wider than the phone's (a landscape window) puts
// the side columns along the window's sides instead of a phone-wide column in the middle:
//   - an element as wide as the HUD (the top bar) stretches over its width;
//   - the bottom row of buttons and what sits near the middle (the counters, the gain labels) stay
//     at the centre;
//   - everything else (the side columns, the corners' buttons, the zoom row) keeps its distance
//     from its own side's edge: left of the middle the left edge, right of it the right edge.
// In the 1080-wide portrait canvas nothing moves: pinning only sets the anchors (CanvasFit moves
// anchored elements when the canvas changes its width).
#include "platform/engine/GameObject.h"

namespace drift {

class HudEdges {
public:
    // Centres at least this far from the middle belong to a side.
    static constexpr float kSideX = 150;

    // Pins every direct child of the HUD; run after every builder has added its HUD elements.
    static void Pin(GameObject* hud);
};

}  // namespace drift
