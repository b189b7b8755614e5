/*
 * Keeps the player's ship types and carries out what is done with them: buying copies, raising
 * levels, moving copies between stock and outpost slots, and saving. Stats and prices are worked
 * out by ShipStats and ShipPrices from a type's template; the methods here check index and gold,
 * change the Ship fields and redraw the panels through Refresh. Level changes are announced
 * through OnShipUpgrade. SetTarget must name an outpost slot before SelectShip or SelectNone can
 * act on it. Loading drops the panels, reads the records, then builds the panels anew.
 */
#include "fleet/ShipManager.h"

#include <algorithm>
#include <limits>

#include "core/CurrencyController.h"
#include "core/GameTick.h"
#include "core/IScreen.h"
#include "core/Sounds.h"
#include "fleet/ShipPrices.h"
#include "fleet/ShipRecord.h"
#include "fleet/ShipStats.h"
#include "fleet/ShipUpgrade.h"
#include "platform/widgets/Text.h"
#include "records/StatTracker.h"
#include "rewards/AnalyticsManager.h"
#include "tutorial/TutorialHighlight.h"
#include "tutorial/TutorialManager.h"

namespace drift {

namespace {
// Adds in 64 bits and clamps, because overflow of a signed 32-bit sum is undefined: 2147483640
// plus 100 gives 2147483647.
int32_t SaturatingAdd(int32_t a, int64_t b) {
    int64_t sum = int64_t(a) + b;
    return int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void IncrementStat(const std::string& id, double by) {
    if (StatTracker* stats = StatTracker::Instance()) stats->IncrementStat(id, by);
}

void SetText(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Makes no check of the balance, so callers compare the cost with Gold() first.
void PayGold(double cost) {
    if (CurrencyController* c = CurrencyController::Instance()) c->AddCurrency(-cost, CurrencyType::Gold, false);
}
}  // namespace

ShipManager* ShipManager::Instance() { return Scene::Active()->Instance<ShipManager>(); }
ShipManagerStatics& ShipManager::Statics() { return Scene::Active()->Statics<ShipManagerStatics>(); }

void ShipManager::Awake() { scene().SetInstance<ShipManager>(this); }

// Both listeners capture this, so they must be released before the manager goes away; while
// disabled it receives neither event.
void ShipManager::OnEnable() {
    secondUpdate_.Bind(GameTick::Of(scene()).OnSecondUpdate, [this] { OnSecondUpdate(); });
    notation_.Bind(scene().Statics<CurrencyControllerStatics>().OnNotationChanged, [this] { Refresh(); });
}
void ShipManager::OnDisable() {
    secondUpdate_.Reset();
    notation_.Reset();
}
void ShipManager::OnDestroy() {
    secondUpdate_.Reset();
    notation_.Reset();
}

void ShipManager::OnSecondUpdate() {
    // Gold changes between presses, so an open screen is redrawn every second to keep its panels
    // current; a closed one costs nothing.
    if (upgradesUI && upgradesUI->IsOpen()) Refresh();
}

double ShipManager::Gold() const {
    CurrencyController* c = CurrencyController::Instance();
    // Without a ledger gold is 0, which makes anything with a price unaffordable.
    return c ? c->GetCurrency(CurrencyType::Gold) : 0.0;
}

bool ShipManager::TutorialCompleted() const {
    TutorialManager* t = TutorialManager::Instance();
    // A missing tutorial manager counts as an unfinished tutorial, so the format and count buttons
    // stay locked and selectNone stays hidden.
    return t && t->TutorialCompleted();
}

// ---- Queries ----

int32_t ShipManager::Count(int shipIndex) const { return IsValid(shipIndex) ? GetShip(shipIndex).currentCount : 0; }

// Sums stock only: a copy placed in a slot has left currentCount through RemoveShip and is not
// included.
int32_t ShipManager::GetTotalShipCount() const {
    int32_t total = 0;
    for (const Ship& s : shipTemplates) total += s.currentCount;
    return total;
}

int32_t ShipManager::Level(int shipIndex) const { return IsValid(shipIndex) ? GetShip(shipIndex).shipLevel : -1; }

// The level is passed in rather than taken from the ship, so a level not yet reached can be asked
// for as well. Unlike Count and Level, the stat queries do not test the index; the caller must
// pass a valid one.
double ShipManager::GetMiningSpeed(int shipIndex, int32_t shipLevel) const {
    return ShipStats::MiningSpeed(GetShip(shipIndex), shipLevel, levelBoundaries);
}
double ShipManager::GetFlySpeed(int shipIndex, int32_t shipLevel) const {
    return ShipStats::FlySpeed(GetShip(shipIndex), shipLevel);
}
double ShipManager::GetCapacity(int shipIndex, int32_t shipLevel) const {
    return ShipStats::Capacity(GetShip(shipIndex), shipLevel, levelBoundaries);
}
double ShipManager::GetEfficiency(int shipIndex, int32_t shipLevel) const {
    return ShipStats::Efficiency(GetShip(shipIndex), shipLevel);
}
int32_t ShipManager::GetCombatEffect(int shipIndex) const {
    return ShipStats::CombatEffect(GetShip(shipIndex), levelBoundaries);
}

// ---- Prices ----

double ShipManager::GetLevelUpCost(int shipIndex, int64_t levelsUp) const {
    // Counts levels upward from the present one, while GetCostToGetToLevel takes the target
    // itself. Both answer 0 for an invalid index, which would look affordable, so a caller that
    // spends gold must check the index first, as UpgradeTo does.
    return IsValid(shipIndex) ? ShipPrices::LevelUpCost(GetShip(shipIndex), levelsUp) : 0.0;
}
double ShipManager::GetCostToGetToLevel(int shipIndex, int64_t level) const {
    return IsValid(shipIndex) ? ShipPrices::CostToLevel(GetShip(shipIndex), level) : 0.0;
}
double ShipManager::GetCostToPurchase(int shipIndex) const {
    // The price follows copies bought, not stock, so placing a ship or receiving the unlock's free
    // copy leaves it unchanged.
    return ShipPrices::CopyPrice(shipIndex, GetShip(shipIndex), GetShip(shipIndex).totalPurchased);
}
double ShipManager::GetCostToPurchase(int shipIndex, int32_t alreadyPurchased) const {
    return ShipPrices::CopyPrice(shipIndex, GetShip(shipIndex), alreadyPurchased);
}
double ShipManager::GetCostForCount(int shipIndex, int32_t count) const {
    return IsValid(shipIndex) ? ShipPrices::CostForCount(shipIndex, GetShip(shipIndex), count) : 0.0;
}
int32_t ShipManager::GetMaxPurchasable(int shipIndex) const {
    return IsValid(shipIndex) ? ShipPrices::MaxPurchasable(shipIndex, GetShip(shipIndex), Gold()) : 0;
}
double ShipManager::GetSalvage(int shipIndex, int32_t count) const {
    if (count <= 0) return 0;
    return ShipPrices::Salvage(shipIndex, GetShip(shipIndex), count);
}

bool ShipManager::GetNextAvailable() const {
    double gold = Gold();
    for (int i = 0; i < TotalShips(); ++i) {
        int32_t level = GetShip(i).shipLevel;
        // For a locked type one level up, from -1 to 0, is the unlock.
        if (level < 0 && GetLevelUpCost(i, 1) <= gold) return true;
        // An unlocked type counts only when the whole climb to its next boundary is affordable,
        // not merely a single level.
        if (GetCostToGetToLevel(i, GetNextBoundary(level)) <= gold) return true;
    }
    return false;
}

// Turns the chosen format into an absolute level: from level 4, OneLevel answers 5 and TenLevels
// 14. An invalid index is treated like a locked type, since Level answers -1 for it.
int32_t ShipManager::GetTargetLevel(int shipIndex) const {
    int32_t level = Level(shipIndex);
    switch (upgradeFormat) {
        case UpgradeFormat::OneLevel: return SaturatingAdd(level, 1);
        case UpgradeFormat::TenLevels: return SaturatingAdd(level, 10);
        case UpgradeFormat::HundredLevels: return SaturatingAdd(level, 100);
        case UpgradeFormat::NextBoundary: return GetNextBoundary(level);
    }
    return SaturatingAdd(level, 1);
}

// ---- Changes ----

void ShipManager::Purchase(int shipIndex) {
    if (!IsValid(shipIndex)) return;
    // Taken before totalPurchased rises, because that count sets the price.
    double cost = GetCostToPurchase(shipIndex);
    if (cost <= Gold()) {
        Sounds::Play(scene(), "Confirm", 1.0f);
        IncrementStat("shipsBought", 1);
        PayGold(cost);
        Ship& ship = MutableShip(shipIndex);
        ship.currentCount += 1;
        ship.totalPurchased += 1;
    }
    Refresh();
}

void ShipManager::UpgradeTo(int shipIndex, int32_t toLevel) {
    if (!IsValid(shipIndex)) return;
    double cost = GetCostToGetToLevel(shipIndex, toLevel);
    Ship& ship = MutableShip(shipIndex);
    // Noted before shipLevel is overwritten; afterwards the unlock could no longer be told from an
    // ordinary upgrade.
    bool wasLocked = ship.shipLevel < 0;
    // Levels only rise: a lower or equal target costs nothing and would be a free downgrade that
    // also takes levels off the "upgrades" statistic.
    if (toLevel > ship.shipLevel && cost <= Gold()) {
        // Widened before subtracting: from -1 to 2147483647 is 2147483648 levels, one more than
        // int32_t holds.
        IncrementStat("upgrades", double(int64_t(toLevel) - ship.shipLevel));
        PayGold(cost);
        // The sound is chosen by the level reached; levels passed on the way do not count.
        Sounds::Play(scene(), IsMilestone(toLevel) ? "Milestone" : "Upgrade", 1.0f);
        ship.shipLevel = toLevel;
        Statics().OnShipUpgrade.Raise(shipIndex);
        if (wasLocked) ship.currentCount += 1;  // the unlock's free copy, not counted as bought
    }
    Statics().OnShipUpgrade.Raise(shipIndex);
    Refresh();
}

void ShipManager::UpgradeBy(int shipIndex, int32_t levels) {
    if (!IsValid(shipIndex)) return;
    UpgradeTo(shipIndex, SaturatingAdd(GetShip(shipIndex).shipLevel, levels));
}

void ShipManager::UpgradeShip(int ship) {
    if (!IsValid(ship)) return;
    if (GetShip(ship).shipLevel < 0) {
        // A locked type rises by exactly one level whatever the format, so an unlock ends at level
        // 0.
        UpgradeBy(ship, 1);
        if (AnalyticsManager* analytics = AnalyticsManager::Instance())
            analytics->TriggerEvent(AnalyticsEvent::NewShipUnlock, {{"ShipIndex", int64_t(ship)}});
        return;
    }
    switch (upgradeFormat) {
        case UpgradeFormat::OneLevel: UpgradeBy(ship, 1); break;
        case UpgradeFormat::TenLevels: UpgradeBy(ship, 10); break;
        case UpgradeFormat::HundredLevels: UpgradeBy(ship, 100); break;
        case UpgradeFormat::NextBoundary: UpgradeTo(ship, GetNextBoundary(GetShip(ship).shipLevel)); break;
    }
}

void ShipManager::AddShip(int shipIndex) {
    if (IsValid(shipIndex)) MutableShip(shipIndex).currentCount += 1;
}
// Together with AddShip this moves copies between stock and slots; totalPurchased stays as it is,
// so the next price does too.
void ShipManager::RemoveShip(int shipIndex) {
    if (IsValid(shipIndex)) MutableShip(shipIndex).currentCount -= 1;
}
void ShipManager::DestroyShip(int shipIndex) {
    if (!IsValid(shipIndex)) return;
    Ship& ship = MutableShip(shipIndex);
    ship.currentCount -= 1;
    // Unlike RemoveShip, this also steps the copy price back: with 6 bought, the next copy is
    // priced as after 5.
    ship.totalPurchased -= 1;
}

// ---- Screen ----

void ShipManager::OpenMenu() {
    if (upgradesUI) upgradesUI->Open();
}

void ShipManager::OpenOnNone() {
    // With no target outpost, SelectShip and SelectNone return at once, so the menu opens for
    // buying and upgrading only.
    SetTarget(nullptr, 0);
    OpenMenu();
}

// Keeps a bare pointer to the outpost, which must stay alive until another target is set.
void ShipManager::SetTarget(IShipSlots* outpost, int32_t slot) {
    TutorialManager::OnTrigger("ships");
    targetOutpost = outpost;
    targetSlot = slot;
    if (selectNone) selectNone->SetActive(TutorialCompleted() && outpost != nullptr);
}

void ShipManager::SelectShip(int ship) {
    // Only a ship in stock goes into a slot, as the panel's own select button insists.
    if (!targetOutpost || targetSlot < 0 || Count(ship) <= 0) return;
    int current = targetOutpost->GetShipAtIndex(targetSlot);
    // The ship already in the slot goes back to stock, and a negative index means the slot was
    // empty. Choosing the type that is already there balances out: stock 1 becomes 2 here and 1
    // again after RemoveShip.
    if (current >= 0) AddShip(current);
    targetOutpost->SetShip(targetSlot, ship);
    RemoveShip(ship);
    IncrementStat("shipsPlaced", 1);
    TutorialManager::OnTrigger("select");
    Refresh();
    if (upgradesUI) upgradesUI->Close();
    if (outpostMenu) outpostMenu->Refresh();
}

void ShipManager::SelectNone() {
    if (!targetOutpost || targetSlot < 0) return;
    int current = targetOutpost->GetShipAtIndex(targetSlot);
    if (current >= 0) AddShip(current);
    // An index of -1 empties the slot.
    targetOutpost->SetShip(targetSlot, -1);
    Refresh();
    if (upgradesUI) upgradesUI->Close();
}

void ShipManager::Refresh() {
    for (ShipUpgrade* panel : upgradePanels)
        if (panel) panel->Refresh();
}

std::string ShipManager::FormatText(UpgradeFormat format) {
    switch (format) {
        case UpgradeFormat::OneLevel: return "x1";
        case UpgradeFormat::TenLevels: return "x10";
        case UpgradeFormat::HundredLevels: return "x100";
        case UpgradeFormat::NextBoundary: return "NEXT";
    }
    return "x1";
}

std::string ShipManager::PurchaseCountTextOf(PurchaseCount count) {
    switch (count) {
        case PurchaseCount::BuyOne: return "1";
        case PurchaseCount::BuyTen: return "10";
        case PurchaseCount::BuyMax: return "MAX";
    }
    return "1";
}

void ShipManager::CycleFormat() {
    Sounds::Play(scene(), "Click", 0.75f);
    if (!TutorialCompleted()) return;
    // Steps through the formats by number and wraps after NextBoundary, so that must stay the last
    // value and the values must be consecutive. CyclePurchaseCount relies on the same for BuyMax.
    upgradeFormat = upgradeFormat == UpgradeFormat::NextBoundary ? UpgradeFormat::OneLevel
                                                                 : UpgradeFormat(int32_t(upgradeFormat) + 1);
    SetText(buttonText, FormatText(upgradeFormat));
    Refresh();
}

void ShipManager::CyclePurchaseCount() {
    Sounds::Play(scene(), "Click", 0.75f);
    if (!TutorialCompleted()) return;
    SetPurchaseCount(purchaseCount == PurchaseCount::BuyMax ? PurchaseCount::BuyOne
                                                            : PurchaseCount(int32_t(purchaseCount) + 1));
}

// Sets the count without asking for a finished tutorial; that test belongs to CyclePurchaseCount.
void ShipManager::SetPurchaseCount(PurchaseCount newCount) {
    purchaseCount = newCount;
    SetText(purchaseCountText, PurchaseCountTextOf(newCount));
    Refresh();
}

void ShipManager::TutorialMenu(int stage) {
    // Stages 0 to 2 leave only the first panel visible, and any other stage shows them all again.
    // Stage 1 highlights its buy button, stage 2 its ship icon, and stage 0 nothing.
    bool onlyFirst = stage >= 0 && stage <= 2;
    for (size_t i = 0; i < upgradePanels.size(); ++i)
        if (upgradePanels[i]) upgradePanels[i]->gameObject().SetActive(!onlyFirst || i == 0);
    if (!onlyFirst) return;
    if (selectNone) selectNone->SetActive(false);
    ShipUpgrade* first = upgradePanels.empty() ? nullptr : upgradePanels[0];
    if (!first) return;
    if (stage == 1) TutorialHighlight::Statics().Request(first->GetBuyButton(), 0.05f, HighlightType::Screen);
    if (stage == 2) TutorialHighlight::Statics().Request(first->GetShipIcon(), 0.05f, HighlightType::Screen);
}

// ---- Save ----

std::string ShipManager::SaveShip(int shipIndex) const { return ShipRecord::Write(GetShip(shipIndex)); }

void ShipManager::LoadShip(int index, const std::string& data) { ShipRecord::Read(MutableShip(index), data, SaveTag(index)); }

void ShipManager::Save(SaveDictionary& saveData) {
    // Each type has its own tag, which lets Load skip or report one without losing the others.
    for (int i = 0; i < TotalShips(); ++i) saveData.Add(SaveTag(i), SaveShip(i));
}

// Record by record: a damaged one is reported and that type keeps what it had; the others load.
void ShipManager::Load(SaveDataWrapper loadedData) {
    ClearPanels();
    for (int i = 0; i < TotalShips(); ++i) {
        const std::string tag = SaveTag(i);
        // A type without a record, such as one added to the catalogue after the save was made,
        // keeps its present values.
        if (!loadedData.HasTag(tag)) continue;
        const std::string record = loadedData.LoadData<std::string>(tag, SaveShip(i));
        try {
            // Damage comes in two degrees: problems that Read returns are reported and loading of
            // the type goes on to the range check, while a SaveFormatError skips that check.
            for (const std::string& problem : ShipRecord::Read(MutableShip(i), record, tag))
                loadedData.ReportDamage(tag, problem);
        } catch (const SaveFormatError& e) {
            loadedData.ReportDamage(tag, std::string(e.what()) + "; the type keeps its template values");
            continue;
        }
        KeepReachable(i, loadedData);
    }
    CreatePanels();
    // Raised only after every record is read and the panels exist, so a listener that looks at
    // several types finds them all loaded.
    for (int i = 0; i < TotalShips(); ++i) Statics().OnShipUpgrade.Raise(i);
}

// No gold buys a level or a copy whose price is past the largest double, so a saved count above
// that is damage; clamping it also keeps every later +1 from overflowing.
void ShipManager::KeepReachable(int index, const SaveDataWrapper& data) {
    Ship& ship = MutableShip(index);
    const std::string tag = SaveTag(index);
    const int32_t maxBought = ShipPrices::MaxPurchased(ship);
    // Stock may exceed the copies bought by one, so a limit of 200 bought allows 201 in stock. At
    // the largest int32_t the extra one is left out, as adding it would overflow.
    const int32_t maxStock = maxBought == std::numeric_limits<int32_t>::max() ? maxBought : maxBought + 1;  // and the unlock's copy
    // Clamps one field and reports it only if it changed: with a limit of 200, bought 250 is read
    // as 200, and a stock of -3 as 0.
    auto keep = [&](const char* what, int32_t& value, int32_t lo, int32_t hi) {
        const int32_t kept = std::clamp(value, lo, hi);
        if (kept == value) return;
        data.ReportDamage(tag, std::string(what) + " " + std::to_string(value) + " is beyond what the game can reach (" +
                                   std::to_string(lo) + " to " + std::to_string(hi) + "); read as " + std::to_string(kept));
        value = kept;
    };
    keep("level", ship.shipLevel, -1, ShipPrices::MaxLevel(ship));
    keep("bought", ship.totalPurchased, 0, maxBought);
    keep("stock", ship.currentCount, 0, maxStock);
}

void ShipManager::LoadDefault() {
    for (int i = 0; i < TotalShips(); ++i) {
        Ship& ship = MutableShip(i);
        ship.currentCount = 0;
        // A new game starts with type 0 unlocked at level 0 but no copy in stock; the other types
        // are locked.
        ship.shipLevel = i == 0 ? 0 : -1;
        ship.totalPurchased = 0;
    }
    ClearPanels();
    CreatePanels();
}

void ShipManager::ClearPanels() {
    for (ShipUpgrade* panel : upgradePanels)
        if (panel) scene().Destroy(&panel->gameObject());
    // Emptied together with the destruction, so that Refresh cannot reach a panel that is gone.
    upgradePanels.clear();
}

void ShipManager::CreatePanels() {
    // Without a template there are simply no panels, and the ship data works as usual.
    if (!panelTemplate) return;
    for (int i = 0; i < TotalShips(); ++i) {
        GameObject* root = scene().Instantiate(panelTemplate, upgradesParent);
        ShipUpgrade* panel = root ? root->GetComponentInChildren<ShipUpgrade>(true) : nullptr;
        if (!panel) {
            log().Error("ShipManager: the panel template has no ShipUpgrade");
            // Stops at the first failure, since the remaining panels would come from the same
            // template.
            return;
        }
        panel->SetupFromShip(i);
        // Appended in index order, so panel i shows ship i; TutorialMenu relies on the first panel
        // being ship 0.
        upgradePanels.push_back(panel);
    }
}

}  // namespace drift
