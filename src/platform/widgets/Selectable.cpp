/*
 * Answers whether a widget accepts input by requiring its own flag, its active state and its
 * enclosing canvas groups together.
 */
#include "platform/widgets/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/CanvasGroup.h"

namespace drift {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(gameObject());
}

}  // namespace drift
