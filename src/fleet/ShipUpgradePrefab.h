#pragma once
// The upgrades screen's ship rows, in reference pixels of the 1080x1920 portrait screen.
//
// Build makes one ShipUpgrade panel, kPanelWidth x kPanelHeight, centred anchors (a layout group
// places it). Children, by name:
//   ShipIcon (Image; Button `selection`)   ShipName   LevelText   NextBoost (Slider)
//   Stats/SpeedText  Stats/MineText  Stats/CapacityText  Stats/EfficiencyText   CountText
//   UpgradeButton (Button) with Label and UpgradeCost   BuyButton (Button) with BuyText and BuyCost
//   UnlockPanel (cover) with UnlockButton (Button), its Label and UnlockCost
// Every button is bound to its panel action (selection -> SelectShip, upgrade and unlock -> Upgrade,
// buy -> BuyShip).
//
// BuildList makes the list the panels go under (ShipManager::upgradesParent): full width, stacking
// its rows from the top with kPanelSpacing around them and growing to fit them, for the content of a
// vertical scroll view.
#include "platform/engine/Scene.h"

namespace drift {

class ShipUpgradePrefab {
public:
    static constexpr float kScreenWidth = 1080;
    static constexpr float kPanelWidth = 1040;
    static constexpr float kPanelHeight = 360;
    static constexpr float kPanelSpacing = 20;

    static GameObject* Build(Scene& scene, GameObject* parent);
    static Prefab Recipe() { return &ShipUpgradePrefab::Build; }
    static GameObject* BuildList(Scene& scene, GameObject* parent);
};

}  // namespace drift
