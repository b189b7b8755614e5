#pragma once
// Builds one ShipUpgrade panel for the upgrades screen, laid out in reference pixels of the 1080x1920
// portrait screen: a full-width row (kPanelWidth x kPanelHeight) meant to be stacked top to bottom
// with kPanelSpacing between rows, anchored to the top centre of the list. Children, by name:
//   ShipIcon (Image; Button `selection`)   ShipName   LevelText   NextBoost (Slider)
//   Stats/SpeedText  Stats/MineText  Stats/CapacityText  Stats/EfficiencyText   CountText
//   UpgradeButton (Button) with Label and UpgradeCost   BuyButton (Button) with BuyText and BuyCost
//   UnlockPanel (cover) with UnlockButton (Button), its Label and UnlockCost
// Every button is bound to its panel action (selection -> SelectShip, upgrade and unlock -> Upgrade,
// buy -> BuyShip).
#include "platform/engine/Scene.h"

namespace drift {

class ShipUpgradePrefab {
public:
    static constexpr float kPanelWidth = 1040;
    static constexpr float kPanelHeight = 360;
    static constexpr float kPanelSpacing = 20;

    static GameObject* Build(Scene& scene, GameObject* parent);
    static Prefab Recipe() { return &ShipUpgradePrefab::Build; }
    // Where the panel of a ship index sits in a top-anchored list.
    static Vec2 ListPosition(int shipIndex);
    // Height of a list holding count panels, spacing above, between and below.
    static float ListHeight(int count) { return kPanelSpacing + float(count) * (kPanelHeight + kPanelSpacing); }
};

}  // namespace drift
