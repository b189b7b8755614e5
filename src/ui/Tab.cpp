/*
 * Switches a tab's button and page together, skipping whichever is not set.
 */
#include "ui/Tab.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"

namespace drift {

void Tab::SetTabSelected(bool selected) {
    if (tabButton) tabButton->interactable = !selected;
    if (tabView) tabView->SetActive(selected);
}

}  // namespace drift
