#include "ui/CanvasFit.h"

#include <utility>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/RectTransform.h"
#include "ui/HudScale.h"
#include "ui/input/ViewMapping.h"

namespace drift {

namespace {
void CollectRects(GameObject& obj, std::vector<std::pair<RectTransform*, Vec2>>& out) {
    for (auto& child : obj.children()) {
        if (child->destroyed()) continue;
        if (RectTransform* rt = child->GetComponent<RectTransform>()) out.emplace_back(rt, rt->AnchoredPosition());
        CollectRects(*child, out);
    }
}
}  // namespace

void CanvasFit::Relayout(GameObject& node, const std::function<void()>& change) {
    // Offsets from the anchors first: they hold while the parents' rects change under them.
    std::vector<std::pair<RectTransform*, Vec2>> placed;
    CollectRects(node, placed);
    change();
    for (auto& [rt, anchored] : placed) {
        const Vec2 now = rt->AnchoredPosition();
        // Elements whose anchor point did not move keep their position exactly.
        if (now.x != anchored.x || now.y != anchored.y) rt->SetAnchoredPosition(anchored);
    }
}

void CanvasFit::Resize(GameObject& root, Vec2 canvasSize) {
    RectTransform* rect = root.GetComponent<RectTransform>();
    if (rect->size.x == canvasSize.x && rect->size.y == canvasSize.y) return;
    Relayout(root, [&] {
        rect->size = canvasSize;
        root.localPosition = {canvasSize.x / 2, canvasSize.y / 2, root.localPosition.z};
    });
}

bool CanvasFit::Apply(Scene& scene, Vec2 canvasSize) {
    bool changed = false;
    for (auto& root : scene.Roots()) {
        if (root->destroyed()) continue;
        RectTransform* rect = root->GetComponent<RectTransform>();
        if (!rect || (rect->size.x == canvasSize.x && rect->size.y == canvasSize.y)) continue;
        Resize(*root, canvasSize);
        changed = true;
    }
    if (HudScale* hud = scene.StoredInstance<HudScale>(); hud && !hud->destroyed()) changed = hud->Fit(canvasSize) || changed;
    // The window calls this every frame: the scene's cameras are searched only when something changed
    // (a resize, a new scene) or the main camera's viewport is not the canvas yet.
    const Camera* main = scene.StoredInstance<Camera>();
    const bool mainFits = main && main->viewport.x == canvasSize.x && main->viewport.y == canvasSize.y;
    if (!changed && mainFits) return false;
    for (Camera* camera : scene.FindAllObjectsOfType<Camera>()) {
        if (camera->viewport.x == canvasSize.x && camera->viewport.y == canvasSize.y) continue;
        camera->viewport = canvasSize;
        changed = true;
    }
    return changed;
}

Vec2 CanvasFit::Current(const Scene& scene) {
    if (GameObject* canvas = scene.Find("Canvas"))
        if (RectTransform* rect = canvas->GetComponent<RectTransform>()) return rect->size;
    return ViewMapping::kReference;
}

}  // namespace drift
