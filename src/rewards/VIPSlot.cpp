/*
 * Shows one template in a window row and passes a press of its button on to the manager. Setup
 * ties the row to a template index and must come first; Refresh reads the template through the
 * manager each time, so the row keeps no copy of the level or cost.
 */
#include "rewards/VIPSlot.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "rewards/VIPManager.h"

namespace drift {

void VIPSlot::Setup(VIPManager* manager, int32_t index, double currentPoints) {
    manager_ = manager;
    templateIndex = index;
    const VIPCategoryTemplate* t = manager ? manager->GetTemplateAt(index) : nullptr;
    if (!t) return;
    category = t->category;
    if (nameText) nameText->SetText(t->name);
    Refresh(currentPoints);
}

void VIPSlot::Refresh(double currentPoints) {
    const VIPCategoryTemplate* t = manager_ ? manager_->GetTemplateAt(templateIndex) : nullptr;
    if (!t) return;
    if (description) description->SetText(t->GetDescription());
    if (cost) cost->SetText(t->GetCostText());
    if (nextLevel) nextLevel->SetText(t->GetNextLevelText());
    if (purchaseButton) purchaseButton->interactable = t->GetPurchasable(currentPoints);
}

void VIPSlot::Purchase() {
    if (!manager_ || (purchaseButton && !purchaseButton->interactable)) return;
    // A purchase can leave the button interactable for the next level, so the frame number is what
    // stops a second press in the same frame.
    const int64_t frame = time().frameCount;
    if (frame == lastPurchaseFrame_) return;
    lastPurchaseFrame_ = frame;
    manager_->Purchase(templateIndex);
}

}  // namespace drift
