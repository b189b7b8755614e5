#include "scene/HudEdges.h"

#include <cmath>

#include "platform/widgets/RectTransform.h"
#include "scene/HudBuilder.h"

namespace drift {

namespace {
bool InBottomRow(const RectTransform& rt, Vec2 centre) {
    const float rowY = HudBuilder::BottomButton(0).y;
    return std::fabs(centre.y - rowY) < HudBuilder::kBottomButton.y / 2 && rt.size.y <= HudBuilder::kBottomButton.y;
}
}  // namespace

void HudEdges::PinX(RectTransform& rt, Vec2 centre, float width) {
    // Already anchored by its builder, or stretched: left as it is.
    if (rt.anchorMin.x != 0.5f || rt.anchorMax.x != 0.5f) return;
    if (rt.size.x >= width) {
        // Anchors alone do not move it: the stretch takes the HUD's width, so size.x becomes the
        // difference (0 for exactly as wide).
        rt.anchorMin.x = 0;
        rt.anchorMax.x = 1;
        rt.size.x -= width;
        return;
    }
    if (InBottomRow(rt, centre) || std::fabs(centre.x) < kSideX) return;
    const float side = centre.x < 0 ? 0.0f : 1.0f;
    rt.anchorMin.x = side;
    rt.anchorMax.x = side;
}

void HudEdges::PinY(RectTransform& rt, Vec2 centre) {
    if (rt.anchorMin.y != 0.5f || rt.anchorMax.y != 0.5f || std::fabs(centre.y) < kSideY) return;
    const float edge = centre.y < 0 ? 0.0f : 1.0f;
    rt.anchorMin.y = edge;
    rt.anchorMax.y = edge;
}

void HudEdges::Pin(GameObject* hud) {
    if (!hud) return;
    RectTransform* hudRect = hud->GetComponent<RectTransform>();
    if (!hudRect) return;
    const float width = hudRect->Size().x;
    for (auto& child : hud->children()) {
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        const Vec2 centre = child->localPosition.xy();
        PinX(*rt, centre, width);
        PinY(*rt, centre);
    }
}

}  // namespace drift
