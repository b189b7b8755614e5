/*
 * Raises onClick for a press while the button is interactable.
 */
#include "platform/widgets/Button.h"

namespace drift {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
}

}  // namespace drift
