#pragma once
// The panel of one ship type on the upgrades screen: its picture and name, level and progress to the
// next boundary, the four stats with what the next upgrade adds, the upgrade and buy rows, the stock,
// and a cover with the unlock price while the type is locked. Its actions are bound to its buttons by
// the prefab; every label or control link may be missing.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace drift {

class Button;
class GameObject;
class Image;
class Slider;
class Text;

class ShipUpgrade : public Component {
public:
    int32_t index = 0;

    Text* shipName = nullptr;
    Text* levelText = nullptr;
    Text* upgradeCost = nullptr;
    Text* unlockCost = nullptr;
    Text* countText = nullptr;
    Text* buyCost = nullptr;
    Text* buyText = nullptr;
    Text* speedText = nullptr;
    Text* mineText = nullptr;
    Text* efficiencyText = nullptr;
    Text* capacityText = nullptr;
    Button* unlockButton = nullptr;
    Button* upgradeButton = nullptr;
    Button* selection = nullptr;
    Button* buyButton = nullptr;
    Slider* nextBoost = nullptr;
    Image* shipSprite = nullptr;
    GameObject* unlockPanel = nullptr;
    std::string colourText = "#00aa11";

    // Shows the type's picture and name, then refreshes.
    void SetupFromShip(int32_t shipIndex);
    // Re-reads prices, stats and gold; disables what the gold does not cover.
    void Refresh();

    // Button actions.
    void Upgrade();    // only once the tutorial is over
    void BuyShip();    // up to the buy row's count, stopping at the first copy the gold does not cover
    void SelectShip(); // only with a copy in stock

    // For the tutorial highlight.
    GameObject* GetBuyButton() const;
    GameObject* GetShipIcon() const;

    // How many copies the buy row offers under the manager's purchase count.
    int32_t BuyCount() const;

    // "##0.##" below 1000 (up to two decimals, halves away from zero), else the large-number form.
    static std::string FormatNumber(double value);
    // "current unit" plus the gain in colour when next is higher.
    static std::string Format(double current, double next, const std::string& unit, const std::string& colour);

    std::string TypeName() const override { return "ShipUpgrade"; }

private:
    void RefreshLocked(double gold);
    void RefreshOwned(double gold);
    void RefreshStats();
    void RefreshBuyRow(double gold);
};

}  // namespace drift
