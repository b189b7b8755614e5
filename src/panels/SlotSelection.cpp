/*
 * Sets one outpost slot's two buttons and shows or hides its ship picture.
 */
#include "panels/SlotSelection.h"

#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

namespace drift {

void SlotSelection::Setup(int shipIndex, bool accessible) {
    if (button) button->interactable = accessible;
    if (pickButton) pickButton->interactable = accessible;
    if (!shipImage) return;
    ShipManager* ships = ShipManager::Instance();
    // Hiding the picture leaves its old sprite in place; the catalogue is asked for a sprite only
    // when the index is valid.
    const bool shown = shipIndex >= 0 && ships && ships->IsValid(shipIndex);
    shipImage->gameObject().SetActive(shown);
    if (shown) shipImage->SetSprite(ships->GetUISprite(shipIndex));
}

}  // namespace drift
