#pragma once
// Pins the HUD to the canvas's edges, so a canvas of another shape than the phone's keeps the HUD
// along the window's edges: a wider one (a landscape window) puts the side columns along the sides
// instead of a phone-wide column in the middle, a lower one (an interface scale above 100 %) keeps
// the top group under the top edge and the bottom group on the bottom edge.
// Across:
//   - an element as wide as the HUD (the top bar) stretches over its width;
//   - the bottom row of buttons and what sits near the middle (the counters, the gain labels) stay
//     at the centre;
//   - everything else (the side columns, the corners' buttons, the zoom row) keeps its distance
//     from its own side's edge: left of the middle the left edge, right of it the right edge.
// Up and down: everything at least kSideY from the middle keeps its distance from its own edge.
// In the 1080x1920 portrait canvas nothing moves: pinning only sets the anchors (CanvasFit moves
// anchored elements when the canvas changes its size).
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace drift {

class RectTransform;

class HudEdges {
public:
    // Centres at least this far from the middle belong to a side.
    static constexpr float kSideX = 150;
    // Centres at least this far above or below the middle belong to the top or the bottom edge.
    static constexpr float kSideY = 300;

    // Pins every direct child of the HUD; run after every builder has added its HUD elements.
    static void Pin(GameObject* hud);

private:
    static void PinX(RectTransform& rt, Vec2 centre, float width);
    static void PinY(RectTransform& rt, Vec2 centre);
};

}  // namespace drift
