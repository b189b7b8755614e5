/*
 * Shows one ship type in the picker and reports when it is chosen. Setup stores the type and the
 * callback, then fills the widgets from the ship manager; Select later passes the stored type to
 * that callback.
 */
#include "expeditions/EventShipSelection.h"

#include "core/CurrencyController.h"
#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace drift {

int32_t EventShipSelection::Available(int32_t index, const std::array<int32_t, 5>& currentSelection) {
    const ShipManager* ships = ShipManager::Instance();
    if (!ships || !ships->IsValid(index)) return 0;
    // Each slot holding the type takes one copy: a stock of 5 with two slots filled leaves 3.
    int32_t inUse = 0;
    for (int32_t s : currentSelection)
        if (s == index) ++inUse;
    return ships->GetCurrentShipCount(index) - inUse;
}

void EventShipSelection::Setup(int32_t index, SelectCallback onSelect, const std::array<int32_t, 5>& currentSelection) {
    shipIndex = index;
    selectCallback = std::move(onSelect);
    const ShipManager* ships = ShipManager::Instance();
    // For an index the catalogue does not know, only the button changes; picture and texts keep
    // their previous content.
    if (!ships || !ships->IsValid(index)) {
        if (button) button->interactable = false;
        return;
    }
    // A level below 0 means the type is locked.
    const bool locked = ships->Level(index) < 0;
    const int32_t left = Available(index, currentSelection);
    if (shipImage) shipImage->sprite = ships->GetUISprite(index);
    if (shipName) shipName->text = ships->GetShip(index).shipName;
    if (shipCount) shipCount->text = CurrencyController::FormatToString(left);
    if (shipCE) shipCE->text = "COMBAT EFFECT: " + CurrencyController::FormatToString(ships->GetCombatEffect(index));
    if (lockedPanel) lockedPanel->SetActive(locked);
    if (button) button->interactable = !locked && left > 0;
}

void EventShipSelection::Select() {
    if (selectCallback) selectCallback(shipIndex);
}

}  // namespace drift
