#pragma once
// The augment window: the stock as one list of five tiles (common to legendary) per effect, a
// detail popup per tile with its craft and assign buttons, and CRAFT ALL. Opened from the HUD to
// browse and craft, or by the outpost panel for one of an outpost's augment slots, where the popup
// assigns the selected augment to that slot and NONE empties it. An assignment is done once per
// opening for a slot; afterwards the window and the popup close and the outpost panel redraws.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Tier.h"
#include "panels/AugmentList.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"
#include "rewards/AugmentEffect.h"
#include "ui/UIScreen.h"

namespace drift {

class AugmentDisplay;
class AugmentManager;
class AugmentSlot;
class Button;
class GameObject;
class IRefreshable;
class Outpost;
class Text;

class AugmentSelectionMenu : public UIScreen {
public:
    static AugmentSelectionMenu* Instance();

    // --- Scene data and links (any label or button may be missing).
    AugmentManager* augmentManager = nullptr;  // the scene's one when not set
    std::vector<AugmentList> augmentLists;
    Prefab slotTemplate;  // builds one tile (an AugmentSlot on it or below)
    std::vector<AugmentSlot*> augmentSlots;
    UIScreen* popup = nullptr;
    AugmentDisplay* popupDisplay = nullptr;
    AugmentDisplay* costDisplay = nullptr;
    Text* popupNameText = nullptr;
    Text* popupDescText = nullptr;
    Text* popupCostText = nullptr;
    Text* popupCountText = nullptr;
    GameObject* gemIcon = nullptr;
    Button* popupCraftButton = nullptr;
    Button* popupAssignButton = nullptr;
    Button* noneButton = nullptr;
    Button* moreButton = nullptr;
    Button* craftAll = nullptr;
    IRefreshable* slotMenu = nullptr;  // the outpost panel

    // --- State.
    Outpost* currentSelection = nullptr;  // the outpost whose slot is chosen; cleared once chosen
    int32_t currentSlot = 0;
    bool fromSlot = false;
    AugmentEffect selectedEffect = AugmentEffect::MineSpeed;
    Tier selectedTier = Tier::Common;
    bool hasSelection = false;  // a tile was chosen in this opening
    bool setup = false;         // tiles created

    // --- Opening: to browse and craft, or for slot `index` of `outpost`.
    using UIScreen::Open;
    void Open() override;
    void Open(Outpost* outpost, int32_t index);

    // --- Tiles and buttons.
    void SelectAugment(AugmentEffect effect, Tier tier);
    // Crafts the selection (gems for a common one, four of the tier below otherwise).
    void Craft();
    // Crafts a common augment of the selected effect from gems.
    void CraftCommon();
    void CraftAllAugments();
    // Fits the selection into the chosen slot; nothing without an outpost slot to fill, a
    // selection, or one in stock.
    void Assign();
    // Empties the chosen slot (its augment goes back to the stock).
    void EquipNone();
    void ClosePopup();
    void AddAugment(AugmentEffect effect, Tier tier);

    void Setup();
    void Refresh();
    void RefreshPopup();

    std::string TypeName() const override { return "AugmentSelectionMenu"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AugmentManager* Stock() const;
    void ShowSlotButtons(bool shown);
    void FinishSlotChoice();

    ScopedSubscription<> stockChange_;
};

}  // namespace drift
