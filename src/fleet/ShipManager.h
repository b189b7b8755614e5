#pragma once
// The ship catalogue: the types in catalogue order (the position is the ship index everywhere), their
// levels, stock and prices, and the upgrades screen that lists one ShipUpgrade panel per type and
// doubles as the ship picker of an outpost slot. One per scene; a save participant ("w0s" + index).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ISaveLoad.h"
#include "fleet/IRefreshable.h"
#include "fleet/IShipSlots.h"
#include "fleet/LevelBoundaries.h"
#include "fleet/PurchaseCount.h"
#include "fleet/Ship.h"
#include "fleet/ShipManagerStatics.h"
#include "fleet/UpgradeFormat.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"

namespace drift {

class ShipUpgrade;
class IScreen;
class Text;

class ShipManager : public Component, public ISaveLoad {
public:
    using ShipUpgraded = std::function<void(int shipIndex)>;

    static ShipManager* Instance();
    static ShipManagerStatics& Statics();

    // Scene data and links. Any link may be missing; the manager then skips what it would show there.
    std::vector<Ship> shipTemplates;
    LevelBoundaries levelBoundaries;
    IScreen* upgradesUI = nullptr;  // the upgrades screen
    Prefab panelTemplate;  // builds one ShipUpgrade panel
    GameObject* upgradesParent = nullptr;
    std::vector<ShipUpgrade*> upgradePanels;  // one per type, catalogue order
    UpgradeFormat upgradeFormat = UpgradeFormat::OneLevel;
    PurchaseCount purchaseCount = PurchaseCount::BuyOne;
    Text* buttonText = nullptr;
    Text* purchaseCountText = nullptr;
    GameObject* selectNone = nullptr;
    IShipSlots* targetOutpost = nullptr;  // the outpost slot being picked for; none when opened elsewhere
    int32_t targetSlot = 0;
    IRefreshable* outpostMenu = nullptr;

    // Catalogue queries. Index-checked ones answer 0 / -1 outside the catalogue; the others expect a
    // valid index (std::out_of_range otherwise).
    const Ship& GetShip(int index) const { return shipTemplates.at(size_t(index)); }
    int TotalShips() const { return int(shipTemplates.size()); }
    int TotalShipTemplates() const { return TotalShips(); }
    bool IsValid(int shipIndex) const { return shipIndex >= 0 && shipIndex < TotalShips(); }
    int32_t Count(int shipIndex) const;
    int32_t GetCurrentShipCount(int index) const { return GetShip(index).currentCount; }
    int32_t GetTotalShipCount() const;
    int32_t Level(int shipIndex) const;
    const std::string& GetShipSprite(int shipIndex) const { return GetShip(shipIndex).shipSprite; }
    const std::string& GetUISprite(int shipIndex) const { return GetShip(shipIndex).uiSprite; }

    // Stats at the type's level or at a given level.
    double GetMiningSpeed(int shipIndex) const { return GetMiningSpeed(shipIndex, Level(shipIndex)); }
    double GetMiningSpeed(int shipIndex, int32_t shipLevel) const;
    double GetFlySpeed(int shipIndex) const { return GetFlySpeed(shipIndex, Level(shipIndex)); }
    double GetFlySpeed(int shipIndex, int32_t shipLevel) const;
    double GetCapacity(int shipIndex) const { return GetCapacity(shipIndex, Level(shipIndex)); }
    double GetCapacity(int shipIndex, int32_t shipLevel) const;
    double GetEfficiency(int shipIndex) const { return GetEfficiency(shipIndex, Level(shipIndex)); }
    double GetEfficiency(int shipIndex, int32_t shipLevel) const;
    int32_t GetCombatEffect(int shipIndex) const;

    // Level boundaries.
    int32_t GetBoundaries(int32_t level) const { return levelBoundaries.Reached(level); }
    int32_t GetNextBoundary(int32_t currentLevel) const { return levelBoundaries.Next(currentLevel); }
    bool IsMilestone(int32_t level) const { return levelBoundaries.IsMilestone(level); }
    float GetBoundaryPoint(int shipIndex) const { return levelBoundaries.Progress(GetShip(shipIndex).shipLevel); }

    // Prices in gold, recomputed on every call.
    double GetLevelUpCost(int shipIndex, int64_t levelsUp) const;
    double GetCostToGetToLevel(int shipIndex, int64_t level) const;
    double GetCostToPurchase(int shipIndex) const;
    double GetCostToPurchase(int shipIndex, int32_t alreadyPurchased) const;
    double GetCostForCount(int shipIndex, int32_t count) const;
    int32_t GetMaxPurchasable(int shipIndex) const;
    double GetSalvage(int shipIndex, int32_t count) const;
    // Whether some unlock or next-boundary upgrade is affordable now.
    bool GetNextAvailable() const;
    // The level one press of the upgrade button aims at under the current format.
    int32_t GetTargetLevel(int shipIndex) const;

    // Changes. Purchase and UpgradeTo pay only when the gold covers the cost, and UpgradeTo only
    // raises the level (a target at or below it changes nothing); either way they refresh the panels
    // (and UpgradeTo raises OnShipUpgrade). Indices outside the catalogue do nothing.
    void Purchase(int shipIndex);
    void UpgradeShip(int ship);
    void UpgradeBy(int shipIndex, int32_t levels);
    void UpgradeTo(int shipIndex, int32_t toLevel);
    void AddShip(int shipIndex);
    void RemoveShip(int shipIndex);
    void DestroyShip(int shipIndex);  // an expedition loss: out of stock and off the bought count

    // The upgrades screen.
    void OpenMenu();
    void OpenOnNone();
    void SetTarget(IShipSlots* outpost, int32_t slot);
    // Puts a ship from stock into the target slot; nothing without a target or a copy in stock.
    void SelectShip(int ship);
    void SelectNone();
    void Refresh();
    void CycleFormat();
    void CyclePurchaseCount();
    void SetPurchaseCount(PurchaseCount newCount);
    // Tutorial stages 0-2 show only the first panel (1 and 2 also point the highlight at its buy button
    // or ship picture); any other stage shows every panel.
    void TutorialMenu(int stage);

    // Save participant.
    void Save(SaveDictionary& saveData) override;
    // Record by record: a record that cannot be read is reported (SaveDataWrapper::ReportDamage) and
    // its type keeps its values; stock, level and bought count are clamped to what the prices allow
    // (ShipPrices::MaxLevel, MaxPurchased), reported too.
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override;
    std::string SaveShip(int shipIndex) const;
    void LoadShip(int index, const std::string& data);
    static std::string SaveTag(int shipIndex) { return "w0s" + std::to_string(shipIndex); }

    static std::string FormatText(UpgradeFormat format);
    static std::string PurchaseCountTextOf(PurchaseCount count);

    std::string TypeName() const override { return "ShipManager"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ship& MutableShip(int index) { return shipTemplates.at(size_t(index)); }
    double Gold() const;
    bool TutorialCompleted() const;
    void CreatePanels();
    void ClearPanels();
    void OnSecondUpdate();
    void KeepReachable(int index, const SaveDataWrapper& data);

    ScopedSubscription<> secondUpdate_;
    ScopedSubscription<> notation_;  // the number form changed: prices again
};

}  // namespace drift
