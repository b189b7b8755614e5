/*
 * Walks the subtree in post-order, children before the object's own components, and stops at a
 * null, destroyed or inactive object along with everything below it.
 */
#include "platform/widgets/LayoutRebuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/LayoutGroup.h"

namespace drift {

void LayoutRebuilder::ForceRebuild(GameObject* root) {
    if (!root || !root->activeInHierarchy() || root->destroyed()) return;
    for (auto& ch : root->children()) ForceRebuild(ch.get());
    for (auto& c : root->components())
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->isActiveAndEnabled()) g->Rebuild();
}

}  // namespace drift
