/*
 * Keeps the HUD covering the canvas while drawing it larger. Fit takes the preferred scale, limits
 * it through For, then shrinks the rect by the factor it is magnified by.
 */
#include "ui/HudScale.h"

#include <algorithm>
#include <cmath>

#include "core/ReadabilityPrefs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Prefs.h"
#include "platform/services/Services.h"
#include "platform/widgets/RectTransform.h"
#include "ui/CanvasFit.h"
#include "ui/input/ViewMapping.h"

namespace drift {

void HudScale::Awake() { scene().SetInstance(this); }

float HudScale::For(Vec2 canvasSize, float requested) {
    if (!std::isfinite(requested) || requested <= 1) return 1;
    // The tighter side decides: a canvas 1920 high allows 1920 / 1280 = 1.5, if its width allows
    // as much.
    const float room = std::min(canvasSize.x / ViewMapping::kReference.x, canvasSize.y / kMinHeight);
    // The inner max keeps the upper bound from falling below 1, which std::clamp requires.
    return std::clamp(requested, 1.0f, std::max(room, 1.0f));
}

bool HudScale::Fit(Vec2 canvasSize) {
    const IPrefs* prefs = scene().services().prefs.get();
    const float scale = For(canvasSize, prefs ? ReadabilityPrefs::Scale(*prefs) : 1.0f);
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!rect || (scale == applied_ && canvasSize.x == fittedFor_.x && canvasSize.y == fittedFor_.y)) return false;
    fittedFor_ = canvasSize;
    const Vec2 laidOut = canvasSize / scale;
    const Vec2 now = rect->Size();
    applied_ = scale;
    if (now.x == laidOut.x && now.y == laidOut.y && gameObject().localScale.x == scale) return false;
    CanvasFit::Relayout(gameObject(), [&] {
        // Stretched over the canvas: the size is what the rect differs from it by.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        // At scale 1.5 a height of 1920 is laid out as 1280, so the size is -640; drawn at 1.5 it
        // spans 1920 again.
        rect->size = laidOut - canvasSize;
        rect->SetAnchoredPosition({0, 0});
        gameObject().localScale = {scale, scale, 1};
    });
    return true;
}

}  // namespace drift
