/*
 * Finds what lies under a point by walking the object tree from the top of the draw order down,
 * then describes the hit by walking back up to its widget and scroll view. Both forms of At go
 * through Topmost and Describe. ClipOf gives the hit test and HiddenBy the same idea of a
 * viewport, so what one treats as scrolled out the other does too. The pointers in a result are
 * borrowed from the scene.
 */
#include "platform/widgets/WidgetHit.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Toggle.h"

namespace drift {

namespace {

// One enabled group with blocksRaycasts off is enough to return false, and Topmost then drops the
// whole subtree, obj included.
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
        // No break here: with several matching graphics on one object, the last component wins.
        if (rt && rt->Contains(point)) hit = g;
    }
    return hit;
}

// The viewport a working scroll view on obj clips obj's children to, or null.
const RectTransform* ClipOf(const GameObject& obj) {
    for (auto& c : obj.components())
        if (auto* s = dynamic_cast<const ScrollView*>(c.get()); s && s->enabled() && !s->destroyed())
            return s->viewport ? s->viewport : obj.GetComponent<RectTransform>();
    return nullptr;
}

// The topmost hit in obj's subtree: children last to first, deepest first, then obj itself. A scroll
// view's children are hit only inside its viewport, where they are drawn.
Graphic* Topmost(const GameObject& obj, Vec2 point) {
    if (!obj.activeInHierarchy() || obj.destroyed() || !GroupBlocksHere(obj)) return nullptr;
    // Outside the viewport the children are skipped, but obj's own graphic, which the viewport
    // does not clip, can still be hit.
    if (const RectTransform* clip = ClipOf(obj); clip && !clip->WorldRect().Contains(point)) return HitGraphic(obj, point);
    for (int i = obj.childCount() - 1; i >= 0; --i)
        if (Graphic* g = Topmost(*obj.GetChild(i), point)) return g;
    return HitGraphic(obj, point);
}

WidgetHit Describe(Graphic* g) {
    WidgetHit hit;
    if (!g) return hit;
    hit.graphic = g;
    hit.object = &g->gameObject();
    // The climb ends at the first object with an enabled Selectable. A disabled one is passed
    // over, so a widget further up can still take the hit.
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

// Cuts obj's rectangle down by each viewport above it, from the nearest outwards, and returns the
// scroll view at which nothing is left. An object without a RectTransform is never reported
// hidden.
ScrollView* WidgetHit::HiddenBy(const GameObject& obj) {
    const RectTransform* own = obj.GetComponent<RectTransform>();
    if (!own) return nullptr;
    Rect visible = own->WorldRect();
    for (const GameObject* above = obj.parent(); above; above = above->parent()) {
        const RectTransform* clip = ClipOf(*above);
        if (!clip) continue;
        const Rect c = clip->WorldRect();
        const Vec2 lo{std::max(visible.x, c.x), std::max(visible.y, c.y)};
        const Vec2 hi{std::min(visible.x + visible.width, c.x + c.width), std::min(visible.y + visible.height, c.y + c.height)};
        // A row spanning y 0 to 100 under a viewport spanning 120 to 500 gives lo.y 120 and hi.y
        // 100, so it is hidden. Rectangles that merely touch count as hidden too.
        if (hi.x <= lo.x || hi.y <= lo.y) return above->GetComponent<ScrollView>();
        // Carries only the visible part outwards: two nested viewports may each show some of obj
        // and still have no part in common.
        visible = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    return nullptr;
}

// Does not look at interactable; whether the press is accepted is left to the widget's own Click.
// With no widget both casts give null and the result is false.
bool WidgetHit::Click() const {
    if (auto* b = dynamic_cast<Button*>(widget)) return b->Click();
    if (auto* t = dynamic_cast<Toggle*>(widget)) return t->Click();
    return false;
}

}  // namespace drift
