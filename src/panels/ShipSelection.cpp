/*
 * Lists the ship types as tiles, shows the chosen type's price and stats, and lets the player buy
 * it or place one in an outpost slot. Open records the destination and clears the last choice,
 * SelectShip sets the type, and BuyShip and ChooseShip then act on it. Ship counts live in
 * ShipManager, so placing a ship moves it between that stock and the outpost. A tick each second
 * redraws the open screen, keeping price and affordability current.
 */
#include "panels/ShipSelection.h"

#include <cmath>
#include <cstdio>

#include "core/CurrencyController.h"
#include "core/GameTick.h"
#include "core/Sounds.h"
#include "field/Outpost.h"
#include "fleet/IRefreshable.h"
#include "fleet/ShipManager.h"
#include "fleet/ShipUpgrade.h"
#include "panels/ShipSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "records/StatTracker.h"
#include "tutorial/TutorialManager.h"

namespace drift {

namespace {
void SetText(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void Show(Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
double Gold() {
    CurrencyController* ledger = CurrencyController::Instance();
    return ledger ? ledger->GetCurrency(CurrencyType::Gold) : 0.0;
}

// Up to `decimals` decimals, halves away from zero, no trailing zeros ("##0.#", "###0.##").
std::string UpTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // With one decimal, 12.25 scales to 122.5, rounds to 123 and comes back as 12.3.
    const double rounded = std::round(value * scale) / scale;
    char buffer[64];
    // Comparing with 0 also catches negative zero, which would otherwise print with a minus sign.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded == 0 ? 0.0 : rounded);
    std::string s = buffer;
    // Without a point there are no decimals to trim, and going on would turn "10" into "1".
    if (s.find('.') == std::string::npos) return s;
    while (s.back() == '0') s.pop_back();
    // When all decimals were zeros the point is left over: "3.0" becomes "3." and then "3".
    if (s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

ShipSelection* ShipSelection::Instance() { return Scene::Active()->Instance<ShipSelection>(); }

void ShipSelection::OnEnable() {
    secondUpdate_.Bind(GameTick::Of(scene()).OnSecondUpdate, [this] { OnSecondUpdate(); });
}
void ShipSelection::OnDisable() { secondUpdate_.Reset(); }
void ShipSelection::OnDestroy() { secondUpdate_.Reset(); }

void ShipSelection::OnSecondUpdate() {
    // The tick is bound while the component is enabled, which does not by itself mean the screen
    // is open.
    if (!IsOpen()) return;
    RefreshSlots();
    // After Open the selection is -1 until a tile is pressed, and ShowSelection must not run with
    // that index.
    if (SelectedIsUsable()) ShowSelection();
}

std::string ShipSelection::SpeedText(double metresPerSecond) { return UpTo(metresPerSecond, 1) + " m/s"; }
std::string ShipSelection::MineText(double tonsPerSecond) { return ShipUpgrade::FormatNumber(tonsPerSecond) + " tons/s"; }
std::string ShipSelection::EfficiencyText(double percent) { return UpTo(percent, 2) + " %"; }
std::string ShipSelection::CapacityText(double tons) { return ShipUpgrade::FormatNumber(tons) + " tons"; }

void ShipSelection::Open(bool outpostScreen, Outpost* outpost, int32_t index) {
    // A catalogue opening leaves the earlier outpost and slot in place; this flag alone then makes
    // CanEquip refuse.
    fromOutpost = outpostScreen;
    if (outpostScreen) {
        if (outpost) selectedOutpost = outpost;
        selectedIndex = index;
    }
    TutorialManager::OnTrigger("ships");
    selectedShip = -1;  // before the tiles refresh, so no tile keeps the last opening's highlight
    Setup();
    equipped_ = false;
    SetText(selectionName, kPrompt);
    Show(statBlock, false);
    Show(buyButton, false);
    Show(equipButton, false);
    UIScreen::Open();
}

void ShipSelection::Setup() {
    // Tiles are built once and kept, so later openings only redraw them.
    if (setup) {
        RefreshSlots();
        return;
    }
    ShipManager* ships = ShipManager::Instance();
    // Leaving before the flag is set means a later opening tries again.
    if (!ships || !slotTemplate) return;
    for (int i = 0; i < ships->TotalShips(); ++i) {
        GameObject* root = scene().Instantiate(slotTemplate, slotParent);
        ShipSlot* tile = root ? root->GetComponentInChildren<ShipSlot>(true) : nullptr;
        if (!tile) {
            log().Error("ShipSelection: the tile template has no ShipSlot");
            return;
        }
        root->SetName("Ship" + std::to_string(i));
        tile->Setup(i, this);
        allSlots.push_back(tile);
    }
    setup = true;
}

void ShipSelection::RefreshSlots() {
    for (ShipSlot* tile : allSlots)
        if (tile) tile->Refresh();
}

bool ShipSelection::SelectedIsUsable() const {
    ShipManager* ships = ShipManager::Instance();
    // The index is validated before the level is read; a negative level marks a locked type.
    return ships && ships->IsValid(selectedShip) && ships->Level(selectedShip) >= 0;
}

bool ShipSelection::CanEquip() const {
    if (equipped_ || !fromOutpost || !selectedOutpost || !SelectedIsUsable()) return false;
    // Slot n needs currentLevel of at least n: at level 2, slots 0 to 2 accept a ship and slot 3
    // is refused.
    if (selectedIndex < 0 || selectedIndex >= Outpost::kShipSlots || selectedOutpost->currentLevel < selectedIndex) return false;
    // SelectedIsUsable has already shown that the manager exists, so it is used here without a
    // check.
    return ShipManager::Instance()->Count(selectedShip) > 0;
}

void ShipSelection::SelectShip(int32_t shipIndex) {
    ShipManager* ships = ShipManager::Instance();
    // A locked type's tile takes no presses; the console gets the same answer.
    if (!ships || !ships->IsValid(shipIndex) || ships->Level(shipIndex) < 0) return;
    Sounds::Play(scene(), "Click", 1.0f);
    if (shipIndex == 0) TutorialManager::OnTrigger("jay");
    selectedShip = shipIndex;
    ShowSelection();
    RefreshSlots();
}

// Steps of a selection that depend only on the state: buttons, name, price and stats.
void ShipSelection::ShowSelection() {
    // Callers must have made sure that the manager exists and the selected type is valid and
    // unlocked; nothing here checks it.
    ShipManager* ships = ShipManager::Instance();
    Show(equipButton, CanEquip());
    Show(buyButton, true);
    const Ship& ship = ships->GetShip(selectedShip);
    SetText(selectionName, ship.shipName);
    const double price = ships->GetCostToPurchase(selectedShip);
    SetText(purchaseCostText, CurrencyController::FormatToString(price));
    // A price exactly equal to the gold held can be paid.
    if (buyButton) buyButton->interactable = price <= Gold();
    Show(statBlock, true);
    SetText(speedText, SpeedText(ships->GetFlySpeed(selectedShip)));
    SetText(mineText, MineText(ships->GetMiningSpeed(selectedShip)));
    SetText(efficiencyText, EfficiencyText(ships->GetEfficiency(selectedShip)));
    SetText(capacityText, CapacityText(ships->GetCapacity(selectedShip)));
}

void ShipSelection::BuyShip() {
    if (!SelectedIsUsable()) return;
    ShipManager::Instance()->Purchase(selectedShip);  // pays only when the gold covers the price
    TutorialManager::OnTrigger("buy");
    RefreshSlots();
    // Selecting the same type again rereads its price and count, so buying the first copy can make
    // the equip button appear at once.
    SelectShip(selectedShip);
}

void ShipSelection::ChooseShip() {
    if (!CanEquip()) return;
    ShipManager* ships = ShipManager::Instance();
    const int current = selectedOutpost->GetShipAtIndex(selectedIndex);  // read now: the slot may have changed
    // The ship being replaced goes back into stock; a negative value means the slot was empty.
    // Replacing type 2 with type 5 adds one to type 2 and takes one from type 5, while choosing
    // the type already fitted leaves its count unchanged.
    if (current >= 0) ships->AddShip(current);
    selectedOutpost->SetShip(selectedIndex, selectedShip);
    ships->RemoveShip(selectedShip);
    // From here CanEquip refuses until the next Open clears the flag, so a repeated press cannot
    // place a second ship.
    equipped_ = true;
    if (StatTracker* stats = StatTracker::Instance()) stats->IncrementStat("shipsPlaced", 1);
    Show(equipButton, false);
    RefreshSlots();
    // The outpost panel is redrawn only after the slot has its new ship, so it reads the finished
    // change.
    if (outpostMenu) outpostMenu->Refresh();
    TutorialManager::OnTrigger("select");
    Close();
}

}  // namespace drift
