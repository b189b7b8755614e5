/*
 * Works out the settings in force on an object by walking from it up to the root and combining the
 * enabled groups met on the way. With no group at all, the alpha is 1 and both flags are true.
 */
#include "platform/widgets/CanvasGroup.h"

#include <vector>

#include "platform/engine/GameObject.h"

namespace drift {

namespace {
template <typename Fn>
void ForEachGroup(const GameObject& obj, Fn fn) {
    for (const GameObject* g = &obj; g; g = g->parent())
        for (auto& c : g->components())
            if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled() && !group->destroyed())
                fn(*group);
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& obj) {
    float a = 1;
    // Each alpha is clamped before multiplying, so 0.5 under 2 gives 0.5, not 1; NaN counts as 0.
    ForEachGroup(obj, [&](const CanvasGroup& g) { a *= g.alpha > 0 ? (g.alpha < 1 ? g.alpha : 1.0f) : 0.0f; });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& obj) {
    bool on = true;
    ForEachGroup(obj, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& obj) {
    bool on = true;
    ForEachGroup(obj, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace drift
