/*
 * Turns the Animator's current state and its normalized time into alpha, scale and input flags
 * each frame. Awake finds the components, Update picks the direction, and Apply sets the look.
 */
#include "platform/widgets/StateFade.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/CanvasGroup.h"

namespace drift {

// A missing CanvasGroup is added, but a missing Animator is not; Update then does nothing.
void StateFade::Awake() {
    if (!animator) animator = gameObject().GetComponent<Animator>();
    if (!group) group = gameObject().GetComponent<CanvasGroup>();
    if (!group) group = gameObject().AddComponent<CanvasGroup>();
}

void StateFade::Update() {
    if (!animator || !group) return;
    const std::string& state = animator->CurrentState();
    if (state.empty()) return;
    if (state == hideState) {
        group->interactable = group->blocksRaycasts = false;
        Apply(1 - animator->NormalizedTime(seconds));
    } else if (state == showState) {
        group->interactable = group->blocksRaycasts = true;
        Apply(animator->NormalizedTime(seconds));
    }
}

// shown runs from 0 (hidden) to 1. At 0.5 eased is 0.5, so with hiddenScale 1.12 the scale is
// 1.06.
void StateFade::Apply(float shown) {
    // Ease so the motion starts and settles gently.
    float eased = shown * shown * (3 - 2 * shown);
    group->alpha = eased;
    float scale = mathf::Lerp(hiddenScale, 1, eased);
    gameObject().localScale.x = scale;
    gameObject().localScale.y = scale;
}

}  // namespace drift
