#pragma once
// The ship picker: a grid of one tile per catalogue type. Selecting a tile shows the type's name,
// copy price and stats at its level with a buy button and, when opened for an outpost slot, an
// equip button that moves a copy from the stock into that slot (the slot's previous ship goes back
// to the stock). The outpost panel opens it for a slot; OpenFromElsewhere opens it to buy only.
// While open it re-reads stock and gold once a second, so a tile or button never offers what is
// gone; an equip is done once per opening.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"
#include "ui/UIScreen.h"

namespace drift {

class Button;
class GameObject;
class IRefreshable;
class Outpost;
class ShipSlot;
class Text;

class ShipSelection : public UIScreen {
public:
    static constexpr const char* kPrompt = "PLEASE SELECT A SHIP ABOVE";

    static ShipSelection* Instance();

    // --- State.
    Outpost* selectedOutpost = nullptr;  // the outpost whose slot is equipped
    int32_t selectedIndex = 0;           // that slot
    bool fromOutpost = false;            // opened for a slot
    int32_t selectedShip = -1;           // the selected type; -1 before a tile is chosen
    bool setup = false;                  // tiles created

    // --- Scene data and links (any label or button may be missing).
    Prefab slotTemplate;  // builds one tile (a ShipSlot on it or below)
    GameObject* slotParent = nullptr;
    std::vector<ShipSlot*> allSlots;
    Text* selectionName = nullptr;
    Text* purchaseCostText = nullptr;
    Text* speedText = nullptr;
    Text* mineText = nullptr;
    Text* efficiencyText = nullptr;
    Text* capacityText = nullptr;
    Button* buyButton = nullptr;
    Button* equipButton = nullptr;
    GameObject* statBlock = nullptr;
    IRefreshable* outpostMenu = nullptr;

    // --- Opening. outpostScreen: for slot `index` of `outpost` (a missing outpost keeps the last one).
    using UIScreen::Open;
    void Open(bool outpostScreen, Outpost* outpost, int32_t index);
    void OpenFromElsewhere() { Open(false, nullptr, 0); }
    void OpenFromOutpost() {}

    // --- Tiles and buttons.
    void Setup();
    void RefreshSlots();
    // A tile: shows the type. A type outside the catalogue or still locked is not selectable.
    void SelectShip(int32_t shipIndex);
    // Buys one copy of the selected type when the gold covers it.
    void BuyShip();
    // Puts a copy of the selected type into the slot; nothing without a copy in stock, a slot the
    // outpost has opened, or when this opening already equipped one.
    void ChooseShip();

    // Whether ChooseShip would equip now (the equip button shows exactly then).
    bool CanEquip() const;

    // Stat texts, as the selection shows them.
    static std::string SpeedText(double metresPerSecond);
    static std::string MineText(double tonsPerSecond);
    static std::string EfficiencyText(double percent);
    static std::string CapacityText(double tons);

    std::string TypeName() const override { return "ShipSelection"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowSelection();
    void OnSecondUpdate();
    bool SelectedIsUsable() const;

    bool equipped_ = false;
    ScopedSubscription<> secondUpdate_;
};

}  // namespace drift
