/*
 * Fills one ship type's panel on the upgrades screen and handles its presses. Refresh reads level,
 * prices and stats from ShipManager and the gold from CurrencyController anew, then draws either
 * the locked or the owned view. Presses go back to ShipManager, which makes the change and takes
 * the payment. Everything works from the index stored by SetupFromShip, so that call comes first.
 */
#include "fleet/ShipUpgrade.h"

#include <cmath>
#include <cstdio>

#include "core/CurrencyController.h"
#include "fleet/ShipManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "tutorial/TutorialManager.h"

namespace drift {

namespace {
void SetText(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
void SetInteractable(Button* button, bool on) {
    if (button) button->interactable = on;
}
// Without a currency controller the gold counts as 0, so anything with a price above 0 shows as
// unaffordable.
double CurrentGold() {
    CurrencyController* c = CurrencyController::Instance();
    return c ? c->GetCurrency(CurrencyType::Gold) : 0.0;
}
// A missing tutorial manager counts as not completed, which keeps upgrades switched off.
bool TutorialDone() {
    TutorialManager* t = TutorialManager::Instance();
    return t && t->TutorialCompleted();
}
}  // namespace

std::string ShipUpgrade::FormatNumber(double value) {
    // Written as a negation so that NaN, which fails the comparison, also goes to FormatToString.
    if (!(std::fabs(value) < 1000)) return CurrencyController::FormatToString(value);
    // Halves away from zero on the value itself: value * 100 may round onto a half (1.115 becomes
    // 111.5), so an apparent half is settled by the product's exact remainder.
    double scaled = value * 100.0;
    double hundredths = std::round(scaled);
    // fma rounds only once, so this is what the rounding of scaled lost. Zero means a true half:
    // 0.125 gives exactly 12.5 and ends as 0.13.
    double remainder = std::fma(value, 100.0, -scaled);
    if (std::fabs(scaled - std::trunc(scaled)) == 0.5 && remainder != 0)
        hundredths = remainder > 0 ? std::ceil(scaled) : std::floor(scaled);
    // Catches negative zero too, which would otherwise end up as "-0".
    if (hundredths == 0) return "0";
    char buffer[32];
    // The two decimals are always printed, so the zero trimming stops at the point at the latest:
    // 999.996 prints as 1000.00 and becomes 1000, not 1.
    std::snprintf(buffer, sizeof buffer, "%.2f", hundredths / 100.0);
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// The gain is formatted from the raw difference, not from the two rounded numbers. Without a gain
// only the current value is shown.
std::string ShipUpgrade::Format(double current, double next, const std::string& unit, const std::string& colour) {
    if (current < next)
        return FormatNumber(current) + " " + unit + " <color=" + colour + ">+" + FormatNumber(next - current) + "</color>";
    return FormatNumber(current) + " " + unit;
}

void ShipUpgrade::SetupFromShip(int32_t shipIndex) {
    index = shipIndex;
    ShipManager* m = ShipManager::Instance();
    if (!m || !m->IsValid(index)) return;
    if (shipSprite) shipSprite->SetSprite(m->GetUISprite(index));
    SetText(shipName, m->GetShip(index).shipName);
    Refresh();
}

void ShipUpgrade::Refresh() {
    ShipManager* m = ShipManager::Instance();
    if (!m || !m->IsValid(index)) return;
    double gold = CurrentGold();
    // A negative level marks a type that is still locked; level 0 is already owned.
    if (m->Level(index) < 0) RefreshLocked(gold);
    else RefreshOwned(gold);
}

// Relies on Refresh having checked the manager and the index. From level -1 one level up costs
// term 0 of the level series, which is the type's baseCost.
void ShipUpgrade::RefreshLocked(double gold) {
    ShipManager* m = ShipManager::Instance();
    if (unlockPanel) unlockPanel->SetActive(true);
    double cost = m->GetLevelUpCost(index, 1);
    SetText(unlockCost, CurrencyController::FormatToString(cost));
    SetInteractable(unlockButton, cost <= gold);
}

void ShipUpgrade::RefreshOwned(double gold) {
    ShipManager* m = ShipManager::Instance();
    if (unlockPanel) unlockPanel->SetActive(false);
    if (nextBoost) nextBoost->SetValue(m->GetBoundaryPoint(index));
    int32_t level = m->Level(index);
    // Levels are stored from 0 but shown from 1. Adding in double keeps the highest int32_t level
    // from overflowing.
    SetText(levelText, "Level " + CurrencyController::FormatToString(double(level) + 1));
    double cost = 0;
    switch (m->upgradeFormat) {
        case UpgradeFormat::OneLevel: cost = m->GetLevelUpCost(index, 1); break;
        case UpgradeFormat::TenLevels: cost = m->GetLevelUpCost(index, 10); break;
        case UpgradeFormat::HundredLevels: cost = m->GetLevelUpCost(index, 100); break;
        case UpgradeFormat::NextBoundary: cost = m->GetCostToGetToLevel(index, m->GetNextBoundary(level)); break;
    }
    // Past the last boundary there is no next one to aim at.
    bool noTarget = m->upgradeFormat == UpgradeFormat::NextBoundary &&
                    m->GetNextBoundary(level) == LevelBoundaries::kNone;
    // Without a boundary ahead the cost worked out above is ignored, and the button stays off
    // whatever the gold.
    SetText(upgradeCost, noTarget ? "MAX" : CurrencyController::FormatToString(cost));
    SetInteractable(upgradeButton, !noTarget && cost <= gold && TutorialDone());
    RefreshStats();
    RefreshBuyRow(gold);
    SetText(countText, CurrencyController::FormatToString(m->Count(index)));
}

// The target follows the same upgrade format as the price, so the gains shown belong to the step
// being sold. From level 4 to 5, for example, only mining speed gains, unless a boundary is
// reached as well.
void ShipUpgrade::RefreshStats() {
    ShipManager* m = ShipManager::Instance();
    int32_t level = m->Level(index);
    int32_t target = m->GetTargetLevel(index);
    SetText(speedText, Format(m->GetFlySpeed(index, level), m->GetFlySpeed(index, target), "m/s", colourText));
    SetText(mineText, Format(m->GetMiningSpeed(index, level), m->GetMiningSpeed(index, target), "t/s", colourText));
    SetText(capacityText, Format(m->GetCapacity(index, level), m->GetCapacity(index, target), "tons", colourText));
    SetText(efficiencyText, Format(m->GetEfficiency(index, level), m->GetEfficiency(index, target), "%", colourText));
}

int32_t ShipUpgrade::BuyCount() const {
    ShipManager* m = ShipManager::Instance();
    if (!m) return 1;
    switch (m->purchaseCount) {
        case PurchaseCount::BuyTen: return 10;
        // At least 1, so that with too little gold for any copy the row still shows the price of
        // the next one, with the button off.
        case PurchaseCount::BuyMax: return std::max<int32_t>(m->GetMaxPurchasable(index), 1);
        case PurchaseCount::BuyOne: return 1;
    }
    return 1;
}

void ShipUpgrade::RefreshBuyRow(double gold) {
    ShipManager* m = ShipManager::Instance();
    int32_t count = BuyCount();
    double cost = m->GetCostForCount(index, count);
    SetText(buyText, "BUY " + CurrencyController::FormatToString(count));
    SetText(buyCost, CurrencyController::FormatToString(cost));
    // The gold must cover the whole batch: with ten selected, being able to pay for nine leaves
    // the button off.
    SetInteractable(buyButton, cost <= gold);
}

void ShipUpgrade::Upgrade() {
    ShipManager* m = ShipManager::Instance();
    if (!m || !TutorialDone()) return;
    m->UpgradeShip(index);
}

void ShipUpgrade::BuyShip() {
    ShipManager* m = ShipManager::Instance();
    if (!m || !m->IsValid(index)) return;
    // Taken once before the loop, since each purchase lowers the gold and would shrink a BuyMax
    // count along the way.
    int32_t count = BuyCount();
    for (int32_t k = 0; k < count; ++k) {
        // The price rises with the copies bought, so it is read again each round. With 300 gold
        // and prices of 100, 133 and 177, the loop stops after two copies with 67 left.
        if (m->GetCostToPurchase(index) > CurrentGold()) break;
        m->Purchase(index);
    }
    // Raised once per press, not once per copy.
    TutorialManager::OnTrigger("buy");
}

void ShipUpgrade::SelectShip() {
    ShipManager* m = ShipManager::Instance();
    // Count answers 0 for an index outside the catalogue, so no separate IsValid check is needed.
    if (!m || m->Count(index) <= 0) return;
    m->SelectShip(index);
}

// Null when the widget is not linked, so callers must check before pointing at it.
GameObject* ShipUpgrade::GetBuyButton() const { return buyButton ? &buyButton->gameObject() : nullptr; }
GameObject* ShipUpgrade::GetShipIcon() const { return shipSprite ? &shipSprite->gameObject() : nullptr; }

}  // namespace drift
