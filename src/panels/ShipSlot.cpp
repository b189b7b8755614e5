/*
 * Shows one ship type as a tile and passes its press to the picker. Setup binds the type and the
 * picker, then Refresh reads the catalogue. The tile stores no selected flag: the highlight
 * compares its index with the picker's selection, so a changed selection shows only after another
 * Refresh.
 */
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

bool ShipSlot::IsHighlighted() const {
    ShipManager* ships = ShipManager::Instance();
    const bool unlocked = ships && ships->IsValid(shipIndex) && ships->Level(shipIndex) >= 0;
    return unlocked && menuRef && menuRef->selectedShip == shipIndex;
}

void ShipSlot::Refresh() {
    ShipManager* ships = ShipManager::Instance();
    // The tests run left to right, so Level is asked only about an index the catalogue holds.
    const bool locked = !ships || !ships->IsValid(shipIndex) || ships->Level(shipIndex) < 0;
    if (lockPanel) lockPanel->SetActive(locked);
    if (selection) selection->interactable = !locked;
    // Set before the locked return, so a tile whose type is locked also drops its highlight.
    if (highlight) highlight->SetActive(IsHighlighted());
    if (locked) return;  // name, stock and picture stay as they were
    const Ship& ship = ships->GetShip(shipIndex);
    for (Image* part : highlightParts) {
        if (!part) continue;
        const float alpha = part->color.a;  // each part keeps its own strength
        part->color = ship.hullColour;
        part->color.a = alpha;
    }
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
