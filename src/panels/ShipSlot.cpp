#include "panels/ShipSlot.h"

#include "core/CurrencyController.h"
#include "fleet/ShipManager.h"
#include "panels/ShipSelection.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace drift {

void ShipSlot::Setup(int32_t index, ShipSelection* menu) {
    shipIndex = index;
    menuRef = menu;
    Refresh();
}

void ShipSlot::Refresh() {
    ShipManager* ships = ShipManager::Instance();
    const bool locked = !ships || !ships->IsValid(shipIndex) || ships->Level(shipIndex) < 0;
    if (lockPanel) lockPanel->SetActive(locked);
    if (selection) selection->interactable = !locked;
    if (locked) return;  // name, stock and picture stay as they were
    const Ship& ship = ships->GetShip(shipIndex);
    if (nameText) nameText->SetText(ship.shipName);
    if (countText) countText->SetText(CurrencyController::FormatToString(ship.currentCount));
    if (!shipImage) return;
    shipImage->SetSprite(ship.uiSprite);
    shipImage->gameObject().SetActive(true);
}

void ShipSlot::Select() {
    if (menuRef) menuRef->SelectShip(shipIndex);
}

}  // namespace drift
