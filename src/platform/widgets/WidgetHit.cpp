#include "platform/widgets/WidgetHit.h"

#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Toggle.h"

namespace drift {

namespace {

bool GroupBlocksHere(const GameObject& obj) {
    for (auto& c : obj.components())
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->destroyed() && !g->blocksRaycasts)
            return false;
    return true;
}

Graphic* HitGraphic(const GameObject& obj, Vec2 point) {
    Graphic* hit = nullptr;
    for (auto& c : obj.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
        RectTransform* rt = g->rectTransform();
        if (rt && rt->Contains(point)) hit = g;
    }
    return hit;
}

// The topmost hit in obj's subtree: children last to first, deepest first, then obj itself.
Graphic* Topmost(const GameObject& obj, Vec2 point) {
    if (!obj.activeInHierarchy() || obj.destroyed() || !GroupBlocksHere(obj)) return nullptr;
    for (int i = obj.childCount() - 1; i >= 0; --i)
        if (Graphic* g = Topmost(*obj.GetChild(i), point)) return g;
    return HitGraphic(obj, point);
}

WidgetHit Describe(Graphic* g) {
    WidgetHit hit;
    if (!g) return hit;
    hit.graphic = g;
    hit.object = &g->gameObject();
    for (const GameObject* o = hit.object; o && !hit.widget; o = o->parent())
        for (auto& c : o->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled() && !s->destroyed()) {
                hit.widget = s;
                break;
            }
    hit.scrollView = hit.object->GetComponentInParent<ScrollView>();
    hit.interactable = hit.widget && hit.widget->IsInteractable();
    return hit;
}

}  // namespace

WidgetHit WidgetHit::At(const GameObject& root, Vec2 point) { return Describe(Topmost(root, point)); }

WidgetHit WidgetHit::At(const Scene& scene, Vec2 point) {
    const auto& roots = scene.Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (Graphic* g = Topmost(**it, point)) return Describe(g);
    return {};
}

bool WidgetHit::Click() const {
    if (auto* b = dynamic_cast<Button*>(widget)) return b->Click();
    if (auto* t = dynamic_cast<Toggle*>(widget)) return t->Click();
    return false;
}

}  // namespace drift
