#include "frontend/FieldPass.h"

#include <algorithm>

#include "frontend/DrawerRegistry.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/RectTransform.h"

namespace drift {

namespace {
constexpr int kMaxDepth = 64;
}

void FieldPass::Collect(const Scene& scene, const Camera* camera) {
    items_.clear();
    worldInterface_.clear();
    for (auto& root : scene.Roots())
        if (!root->GetComponent<RectTransform>()) Visit(*root, 0, camera);
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.z != b.z ? a.z > b.z : a.order < b.order;
    });
}

void FieldPass::Visit(const GameObject& obj, int depth, const Camera* camera) {
    if (!obj.activeInHierarchy() || obj.destroyed() || depth > kMaxDepth) return;
    const bool seen = !camera || camera->Sees(obj);
    if (obj.GetComponent<RectTransform>()) {
        if (seen) worldInterface_.push_back(&obj);
        return;
    }
    float z = 0;
    bool zKnown = false;
    for (auto& c : obj.components()) {
        if (!seen) break;
        if (!c->enabled() || c->destroyed()) continue;
        const ComponentDrawer* d = drawers_.Find(*c);
        if (!d) continue;
        if (!zKnown) z = obj.WorldPosition().z, zKnown = true;
        items_.push_back({z, d->DrawOrder(), c.get(), d});
    }
    // An unseen object's children may lie on other layers: they are still visited.
    for (auto& child : obj.children()) Visit(*child, depth + 1, camera);
}

void FieldPass::Draw(DrawContext ctx) const {
    ctx.worldSpace = true;
    for (const Item& it : items_) it.drawer->Draw(*it.component, ctx);
}

}  // namespace drift
