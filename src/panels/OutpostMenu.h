#pragma once
// The outpost panel: one outpost's twelve ship slots, its cargo hold by tier, its asteroid's
// make-up, its fitted augments with what they add, its income per minute and its upgrade. It only
// shows the outpost and forwards the player's choices (ship catalogue and ship picker, augment window,
// upgrade, camera).
// While open it redraws the cargo and the upgrade button's state every kRefreshSeconds.
#include <array>
#include <functional>
#include <string>

#include "core/Tier.h"
#include "fleet/IRefreshable.h"
#include "panels/AugmentMenuSlot.h"
#include "panels/SlotSelection.h"
#include "panels/TierProbability.h"
#include "ui/UIScreen.h"

namespace drift {

class Button;
class GameObject;
class Image;
class Outpost;
class ShipSelection;
class Text;

class OutpostMenu : public UIScreen, public IRefreshable {
public:
    static constexpr int kSlots = 12;
    static constexpr float kRefreshSeconds = 0.125f;

    // --- State.
    Outpost* outpost = nullptr;
    int selectedIndex = 0;  // the ship slot last chosen
    float toNextUpdate = 0.5f;

    // --- Links (any may be missing).
    std::array<SlotSelection, kSlots> slotSelections;
    std::array<Image*, kTierCount> cargoCapacities{};
    Button* upgradeButton = nullptr;
    Text* upgradeCost = nullptr;
    GameObject* coinImage = nullptr;
    Text* outpostNameText = nullptr;
    std::array<TierProbability, kTierCount> tierProbabilities;  // Tier order
    std::array<AugmentMenuSlot, 5> augmentMenuSlots;
    Text* earningText = nullptr;
    Text* augmentTextLeft = nullptr;
    Text* augmentTextRight = nullptr;
    ShipSelection* shipMenu = nullptr;  // the ship picker; without it the slots' pick buttons do nothing
    // The augment window's Open(outpost, slot) and the camera's Pan; without them those buttons do
    // nothing.
    std::function<void(Outpost*, int slot)> openAugmentMenu;
    std::function<void(GameObject* target)> panCamera;

    // --- Opening and redrawing. Open(nullptr) does nothing; Refresh without an outpost does nothing.
    using UIScreen::Open;
    void Open(Outpost* shown);
    void Refresh() override;

    // --- Buttons. Each is a no-op while no outpost is shown.
    // A slot's button: the ship catalogue picks a ship for that slot.
    void SelectSlot(int slot);
    // A slot's pick button: the ship picker equips that slot. Refused for a slot the outpost has not
    // opened, as the slot's button is.
    void PickSlot(int slot);
    // The SHIPS button: the ship catalogue with no slot to fill.
    void OpenShipMenu();
    void SelectAugment(int slot);
    // Pays and raises the level when affordable; refused from the last level (where the panel reads
    // "MAX"), so the level never leaves the outpost's range.
    void Upgrade();
    // The VIEW button: the camera glides to the outpost.
    void PanToOutpost();
    void OpenOnFirstOutpost();

    std::string TypeName() const override { return "OutpostMenu"; }

protected:
    void Update() override;

private:
    void ShowCargo();
    void ShowSlots();
    void ShowUpgrade();
    void ShowTierProbabilities();
    void ShowAugments();
    void ShowAugmentText();
    void ShowEarnings();
    double Gold() const;
};

}  // namespace drift
