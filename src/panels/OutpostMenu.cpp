/*
 * Fills the outpost panel from the one outpost it currently shows and passes the player's choices
 * on to the ship, augment and camera links. Open stores the outpost and draws everything; Refresh
 * redraws what can change while the panel stays on that outpost. Update repeats only the cargo
 * bars and the upgrade button's state on a timer. The Show methods use the outpost without
 * checking it, so their callers must test it first.
 */
#include "panels/OutpostMenu.h"

#include <algorithm>
#include <vector>

#include "core/CurrencyController.h"
#include "field/GameManager.h"
#include "field/Outpost.h"
#include "fleet/ShipManager.h"
#include "panels/AsteroidFacts.h"
#include "panels/ShipSelection.h"
#include "panels/TierBars.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/AugmentDisplay.h"
#include "rewards/AugmentManager.h"

namespace drift {

namespace {
void SetText(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
void Show(Text* label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}
}  // namespace

void OutpostMenu::Open(Outpost* shown) {
    // A null request leaves the panel on the outpost it had.
    if (!shown) return;
    outpost = shown;
    SetText(outpostNameText, outpost->OutpostName());
    ShowCargo();
    ShowSlots();
    ShowUpgrade();
    ShowTierProbabilities();
    ShowAugments();
    ShowEarnings();
    // Opened last, so the screen appears with its contents already drawn.
    UIScreen::Open();
}

// The name and the tier probabilities are left out; Open draws them once for each outpost shown.
void OutpostMenu::Refresh() {
    if (!outpost) return;
    ShowCargo();
    ShowSlots();
    ShowUpgrade();
    ShowAugments();
    ShowEarnings();
}

void OutpostMenu::Update() {
    if (!outpost) return;
    toNextUpdate -= time().deltaTime;
    if (toNextUpdate > 0) return;
    // Adding the interval instead of assigning it carries the overshoot on: a timer that ends 0.02
    // below zero makes the next wait 0.02 shorter, so the pace does not drift.
    toNextUpdate += kRefreshSeconds;
    // Gold changes while the panel is open, so the button is checked again here. The level test
    // leaves it alone at the top level, where ShowUpgrade has disabled it.
    if (upgradeButton && outpost->currentLevel <= 10) upgradeButton->interactable = Gold() >= outpost->GetUpgradeCost();
    ShowCargo();
}

double OutpostMenu::Gold() const {
    CurrencyController* ledger = CurrencyController::Instance();
    return ledger ? ledger->GetCurrency(CurrencyType::Gold) : 0;
}

void OutpostMenu::ShowCargo() { TierBars::Fill(cargoCapacities, outpost->GetNormalisedCargo()); }

void OutpostMenu::ShowSlots() {
    // Slot i opens at level i: at level 2, slots 0 to 2 are open and higher ones are locked.
    // PickSlot applies the same rule.
    for (int i = 0; i < kSlots; ++i)
        slotSelections[size_t(i)].Setup(outpost->GetShipAtIndex(i), outpost->currentLevel >= i);
}

void OutpostMenu::ShowUpgrade() {
    // Level 10 still shows a price; level 11 shows MAX, without the coin.
    const bool upgradable = outpost->currentLevel <= 10;
    if (coinImage) coinImage->SetActive(upgradable);
    if (!upgradable) {
        SetText(upgradeCost, "MAX");
        if (upgradeButton) upgradeButton->interactable = false;
        return;
    }
    const double cost = outpost->GetUpgradeCost();
    SetText(upgradeCost, CurrencyController::FormatToString(cost));
    if (upgradeButton) upgradeButton->interactable = cost <= Gold();
}

void OutpostMenu::ShowTierProbabilities() {
    const Asteroid::Shares shares = AsteroidFacts::Shares(outpost->asteroid);
    for (size_t i = 0; i < tierProbabilities.size(); ++i) tierProbabilities[i].Setup(shares[i]);
}

void OutpostMenu::ShowAugments() {
    const int available = outpost->AugmentsAvailable();
    for (int i = 0; i < int(augmentMenuSlots.size()); ++i) {
        const AugmentMenuSlot& slot = augmentMenuSlots[size_t(i)];
        if (slot.slotHolder) slot.slotHolder->SetActive(i < available);
        // A slot beyond the available ones is hidden as a whole, so its picture needs no update.
        if (i >= available || !slot.display) continue;
        const Augment* fitted = outpost->GetAugment(i);
        // An open slot with nothing fitted keeps its holder and hides only the picture.
        slot.display->gameObject().SetActive(fitted != nullptr);
        if (fitted) slot.display->Setup(fitted->augmentEffect, fitted->augmentTier);
    }
    ShowAugmentText();
}

// One line per effect fitted, with the magnitudes of all its augments added up; from three effects
// on they alternate between the two columns.
void OutpostMenu::ShowAugmentText() {
    const int available = outpost->AugmentsAvailable();
    const AugmentManager* kinds = AugmentManager::Instance();
    // The two vectors run in parallel, in the order in which the effects are first met. Two
    // augments of one effect with magnitudes 0.1 and 0.2 make a single entry of 0.3.
    std::vector<AugmentEffect> effects;
    std::vector<float> magnitudes;
    for (int i = 0; i < available; ++i) {
        const Augment* fitted = outpost->GetAugment(i);
        if (!fitted) continue;
        auto at = std::find(effects.begin(), effects.end(), fitted->augmentEffect);
        if (at == effects.end()) {
            effects.push_back(fitted->augmentEffect);
            magnitudes.push_back(0);
            // push_back may move the storage and invalidate the iterator, so it is taken again
            // before it is used as an index.
            at = effects.end() - 1;
        }
        if (kinds) magnitudes[size_t(at - effects.begin())] += kinds->GetMagnitude(fitted->augmentEffect, fitted->augmentTier);
    }
    auto describe = [&](size_t j) {
        // Without a manager there are no magnitudes to describe, so the line falls back to the
        // effect's words.
        return kinds ? kinds->GetDescription(effects[j], magnitudes[j]) : AugmentManager::EffectWords(effects[j]);
    };

    SetText(augmentTextLeft, "");
    SetText(augmentTextRight, "");
    Show(augmentTextLeft, true);
    if (effects.empty()) {
        Show(augmentTextRight, false);
        SetText(augmentTextLeft, "NO AUGMENTS");
        return;
    }
    const bool twoColumns = effects.size() >= 3;
    Show(augmentTextRight, twoColumns);
    std::string left, right;
    for (size_t j = 0; j < effects.size(); ++j) {
        // Five effects put entries 0, 2 and 4 on the left and 1 and 3 on the right; two effects
        // both stay on the left.
        std::string& column = (twoColumns && j % 2 == 1) ? right : left;
        // The break goes before each line but the first, so a column has no blank line at either
        // end.
        if (!column.empty()) column += "\n";
        column += describe(j);
    }
    SetText(augmentTextLeft, left);
    SetText(augmentTextRight, right);
}

void OutpostMenu::ShowEarnings() {
    // An income of 2.5 gold per second is shown as 150 per minute.
    SetText(earningText, CurrencyController::FormatToString(outpost->GetTotalGoldPerSecond() * 60) + " PER MINUTE");
}

void OutpostMenu::SelectSlot(int slot) {
    if (!outpost) return;
    selectedIndex = slot;
    if (ShipManager* ships = ShipManager::Instance()) {
        // The target is set before the menu opens, so the menu already knows which slot it is to
        // fill.
        ships->SetTarget(outpost, slot);
        ships->OpenMenu();
    }
    Refresh();
}

void OutpostMenu::PickSlot(int slot) {
    // A locked slot is refused as well: at level 1 a press on slot 2 does nothing, and
    // selectedIndex keeps its value.
    if (!outpost || !shipMenu || slot < 0 || slot >= kSlots || outpost->currentLevel < slot) return;
    selectedIndex = slot;
    shipMenu->Open(true, outpost, slot);
}

void OutpostMenu::OpenShipMenu() {
    if (!outpost) return;
    // Not a slot: the catalogue opens without a slot to fill, so neither a pick nor its EMPTY SLOT
    // button can change a slot the player did not choose.
    if (ShipManager* ships = ShipManager::Instance()) ships->OpenOnNone();
}

void OutpostMenu::SelectAugment(int slot) {
    // The link may be unset, and calling an empty one would fail, so it is tested together with
    // the outpost.
    if (outpost && openAugmentMenu) openAugmentMenu(outpost, slot);
}

void OutpostMenu::Upgrade() {
    if (!outpost || outpost->MaxLevel()) return;
    outpost->Upgrade();
    // A new level can open a ship slot and changes the upgrade line, so the panel is redrawn at
    // once.
    Refresh();
}

void OutpostMenu::PanToOutpost() {
    if (outpost && panCamera) panCamera(&outpost->gameObject());
}

void OutpostMenu::OpenOnFirstOutpost() {
    // Open's own null check covers the case where no outpost is handed back.
    if (GameManager* manager = GameManager::Instance()) Open(manager->GetOutpost(0));
}

}  // namespace drift
