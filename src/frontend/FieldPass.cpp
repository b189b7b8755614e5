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

namespace {
// Whether obj carries a live RectTransform (what GetComponent<RectTransform> finds), by class.
bool HasRect(const GameObject& obj, const DrawerRegistry& drawers) {
    for (auto& c : obj.components())
        if (!c->destroyed() && drawers.Describe(*c).Is(ComponentClass::kRectTransform)) return true;
    return false;
}
}  // namespace

void FieldPass::Collect(const Scene& scene, const Camera* camera) {
    items_.clear();
    worldInterface_.clear();
    for (auto& root : scene.Roots())
        if (!HasRect(*root, drawers_)) Visit(*root, 0, camera);
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.z != b.z ? a.z > b.z : a.order < b.order;
    });
}

void FieldPass::Visit(const GameObject& obj, int depth, const Camera* camera) {
    if (!obj.activeInHierarchy() || obj.destroyed() || depth > kMaxDepth) return;
    const bool seen = !camera || camera->Sees(obj);
    float z = 0;
    bool zKnown = false;
    const size_t first = items_.size();
    for (auto& c : obj.components()) {
        if (c->destroyed()) continue;
        const ComponentClass& cls = drawers_.Describe(*c);
        if (cls.Is(ComponentClass::kRectTransform)) {
            // An interface subtree in the world: drawn by the later pass, not here.
            items_.resize(first);
            if (seen) worldInterface_.push_back(&obj);
            return;
        }
        if (!seen || !c->enabled() || !cls.drawer) continue;
        if (!zKnown) z = obj.WorldPosition().z, zKnown = true;
        items_.push_back({z, cls.drawer->DrawOrder(), c.get(), cls.drawer});
    }
    // An unseen object's children may lie on other layers: they are still visited.
    for (auto& child : obj.children()) Visit(*child, depth + 1, camera);
}

void FieldPass::Draw(DrawContext ctx) const {
    ctx.worldSpace = true;
    for (const Item& it : items_) it.drawer->Draw(*it.component, ctx);
}

}  // namespace drift
