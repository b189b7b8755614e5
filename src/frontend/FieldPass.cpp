#include "frontend/FieldPass.h"

#include <algorithm>

#include "frontend/DrawerRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/RectTransform.h"

namespace drift {

namespace {
constexpr int kMaxDepth = 64;
}

void FieldPass::Collect(const Scene& scene) {
    items_.clear();
    worldInterface_.clear();
    for (auto& root : scene.Roots())
        if (!root->GetComponent<RectTransform>()) Visit(*root, 0);
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.z != b.z ? a.z > b.z : a.layer < b.layer;
    });
}

void FieldPass::Visit(const GameObject& obj, int depth) {
    if (!obj.activeInHierarchy() || obj.destroyed() || depth > kMaxDepth) return;
    if (obj.GetComponent<RectTransform>()) {
        worldInterface_.push_back(&obj);
        return;
    }
    float z = 0;
    bool zKnown = false;
    for (auto& c : obj.components()) {
        if (!c->enabled() || c->destroyed()) continue;
        const ComponentDrawer* d = drawers_.Find(*c);
        if (!d) continue;
        if (!zKnown) z = obj.WorldPosition().z, zKnown = true;
        items_.push_back({z, d->Layer(), c.get(), d});
    }
    for (auto& child : obj.children()) Visit(*child, depth + 1);
}

void FieldPass::Draw(DrawContext ctx) const {
    ctx.worldSpace = true;
    for (const Item& it : items_) it.drawer->Draw(*it.component, ctx);
}

}  // namespace drift
