/*
 * Prepares a CoinBurster that is already in the scene; without one, or without a canvas, nothing
 * is built. Objects named by the target paths must exist first, because they are looked up here.
 */
#include "scene/BurstsBuilder.h"

#include "platform/widgets/RectTransform.h"
#include "rewards/CoinBurster.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneContent.h"
#include "scene/UiFactory.h"

namespace drift {

namespace {
constexpr float kWidth = 1080, kHeight = 1920;
}

void BurstsBuilder::Build(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    CoinBurster* burster = scene.FindObjectOfType<CoinBurster>();
    if (!burster || !parts.canvas) return;
    burster->settings = content.bursts;
    for (BlastTemplate& t : burster->settings.templates)
        if (!t.targetPath.empty()) t.target = scene.Find(t.targetPath);

    const float bounds = burster->settings.positionBounds;
    GameObject* layer = UiFactory::Node(scene, parts.canvas, "Bursts", {}, {2 * bounds, 2 * bounds});
    // Bounds of 10 give 960 / 10 = 96 pixels a unit, so the layer's 20 units span 1920.
    const float unit = kHeight / 2 / bounds;
    layer->localScale = {unit, unit, 1};
    burster->parentTransform = layer;
    const Vec2 start = burster->settings.defaultStart;
    // defaultStart counts from a corner, the node from the centre: (540, 960) becomes (0, 0).
    burster->testStart = UiFactory::Node(scene, parts.canvas, "BurstStart", start - Vec2{kWidth / 2, kHeight / 2}, {10, 10});
}

}  // namespace drift
