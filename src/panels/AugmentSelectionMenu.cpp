/*
 * Runs the augment window in two modes that share one set of tiles: browsing, and filling one slot
 * of an outpost. Both Open calls go through Setup, which builds the tiles once and afterwards only
 * redraws them. A pressed tile comes back through SelectAugment, which records the selection that
 * RefreshPopup, Craft and Assign work on. Assign and EquipNone also need fromSlot and
 * currentSelection, and both end in FinishSlotChoice, which clears them. While the window is
 * enabled, stock changes reach Refresh through a subscription.
 */
#include "panels/AugmentSelectionMenu.h"

#include "core/ColourHelper.h"
#include "core/Sounds.h"
#include "field/Outpost.h"
#include "fleet/IRefreshable.h"
#include "panels/AugmentSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "rewards/AugmentDisplay.h"
#include "rewards/AugmentManager.h"

namespace drift {

namespace {
void SetText(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void Show(Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
void Interactable(Button* button, bool on) {
    if (button) button->interactable = on;
}
// A screen that has just opened refuses Close while it animates; a choice made that quickly still
// takes it away.
void CloseNow(UIScreen* screen) {
    if (!screen || !screen->IsOpen()) return;
    screen->Close();
    if (screen->IsOpen()) screen->CloseInstant();
}
}  // namespace

AugmentSelectionMenu* AugmentSelectionMenu::Instance() { return Scene::Active()->Instance<AugmentSelectionMenu>(); }

// Looked up again on each call and not kept, so each caller tests the result for null.
AugmentManager* AugmentSelectionMenu::Stock() const {
    return augmentManager ? augmentManager : AugmentManager::Instance();
}

void AugmentSelectionMenu::OnEnable() {
    // The callback captures this window, so the subscription must not outlive it; OnDisable and
    // OnDestroy both reset it.
    if (AugmentManager* stock = Stock()) stockChange_.Bind(stock->onStockChange, [this] { Refresh(); });
}
void AugmentSelectionMenu::OnDisable() { stockChange_.Reset(); }
void AugmentSelectionMenu::OnDestroy() { stockChange_.Reset(); }

// Clears what an earlier opening for a slot left behind, so Assign and EquipNone return at once.
// With hasSelection false, Craft does nothing either until a tile is pressed. currentSlot may stay
// as it was, since it counts only together with an outpost.
void AugmentSelectionMenu::Open() {
    UIScreen::Open();
    Setup();
    fromSlot = false;
    currentSelection = nullptr;
    hasSelection = false;
    ShowSlotButtons(false);
    Show(moreButton, true);
}

// A null outpost still opens the window, but NONE is then disabled and both slot actions stop at
// their check of currentSelection. The selection is dropped, so Assign needs a tile pressed in
// this opening, while EquipNone needs none.
void AugmentSelectionMenu::Open(Outpost* outpost, int32_t index) {
    UIScreen::Open();
    currentSlot = index;
    Setup();
    fromSlot = true;
    hasSelection = false;
    ShowSlotButtons(true);
    Show(moreButton, false);
    currentSelection = outpost;
    // NONE only where there is something to take out.
    if (noneButton) noneButton->interactable = outpost && outpost->GetAugment(index);
}

void AugmentSelectionMenu::ShowSlotButtons(bool shown) {
    Show(popupAssignButton, shown);
    Show(noneButton, shown);
}

void AugmentSelectionMenu::Setup() {
    if (setup) {
        Refresh();
        return;
    }
    // setup stays false here, so a later opening tries again once a template is set.
    if (!slotTemplate) return;
    for (const AugmentList& list : augmentLists) {
        // Each list gets one tile per tier, named by tier number under its own container; two
        // lists with five tiers make ten tiles.
        for (int t = 0; t < kTierCount; ++t) {
            GameObject* root = scene().Instantiate(slotTemplate, list.transform);
            AugmentSlot* tile = root ? root->GetComponentInChildren<AugmentSlot>(true) : nullptr;
            if (!tile) {
                log().Error("AugmentSelectionMenu: the tile template has no AugmentSlot");
                return;
            }
            root->SetName("Tier" + std::to_string(t));
            // Passing this window in is what lets the tile's press reach SelectAugment.
            tile->Setup(list.effect, static_cast<Tier>(t), this);
            augmentSlots.push_back(tile);
        }
    }
    setup = true;
    Refresh();
}

void AugmentSelectionMenu::Refresh() {
    for (AugmentSlot* tile : augmentSlots)
        if (tile) tile->Refresh();
    AugmentManager* stock = Stock();
    Interactable(craftAll, stock && stock->GetAnyCraftable());
    // The popup follows stock changes only once a tile has been chosen in this opening.
    if (hasSelection) RefreshPopup();
}

void AugmentSelectionMenu::SelectAugment(AugmentEffect effect, Tier tier) {
    const int t = static_cast<int>(tier), e = static_cast<int>(effect);
    // Checked before anything is stored, so a value outside either enum leaves the current
    // selection and the popup untouched.
    if (t < 0 || t >= kTierCount || e < 0 || e >= kAugmentEffectCount) return;
    selectedEffect = effect;
    selectedTier = tier;
    hasSelection = true;
    if (popup) popup->Open();
    Sounds::Play(scene(), "Click", 1.0f);
    if (popupDisplay) popupDisplay->Setup(effect, tier);
    // Above the lowest tier the price is shown as a picture of the same effect one tier down: tier
    // 2 shows tier 1 with x4. The lowest tier has nothing below it, so the picture gives way to
    // the gem icon and 25. Both price texts are written here and not read from the stock, so they
    // must be kept in step with what crafting costs.
    if (t > 0) {
        Show(costDisplay ? &costDisplay->gameObject() : nullptr, true);
        if (costDisplay) costDisplay->Setup(effect, static_cast<Tier>(t - 1));
        SetText(popupCostText, "x4");
        Show(gemIcon, false);
    } else {
        Show(costDisplay ? &costDisplay->gameObject() : nullptr, false);
        SetText(popupCostText, "25");
        Show(gemIcon, true);
    }
    AugmentManager* stock = Stock();
    if (!stock) return;
    SetText(popupDescText, stock->GetDescription(effect, tier));
    SetText(popupNameText, stock->GetFormattedName(effect, tier));
    if (popupNameText)
        if (ColourHelper* colours = ColourHelper::Instance()) popupNameText->color = colours->GetTierColour(tier);
    RefreshPopup();
}

void AugmentSelectionMenu::RefreshPopup() {
    AugmentManager* stock = Stock();
    if (!stock || !hasSelection) return;
    const int32_t count = stock->GetCount(selectedEffect, selectedTier);
    SetText(popupCountText, std::to_string(count));
    // Slots count from 0, so with two available, slots 0 and 1 can be filled and slot 2 leaves the
    // button disabled.
    const bool slotOpen = currentSelection && currentSlot >= 0 && currentSlot < currentSelection->AugmentsAvailable();
    Interactable(popupAssignButton, count > 0 && fromSlot && slotOpen);
    Interactable(popupCraftButton, stock->GetCanCraft(selectedEffect, selectedTier));
}

void AugmentSelectionMenu::Craft() {
    // The click answers the press itself, even when nothing can be crafted; the redraw follows
    // only a successful craft.
    Sounds::Play(scene(), "Click", 1.0f);
    AugmentManager* stock = Stock();
    if (!stock || !hasSelection) return;
    if (stock->CraftAugment(selectedEffect, selectedTier, true)) {
        Refresh();
        RefreshPopup();
    }
}

void AugmentSelectionMenu::CraftCommon() {
    AugmentManager* stock = Stock();
    if (!stock || !hasSelection) return;
    // Only the effect is taken from the selection. With a higher tier selected this still crafts a
    // common one, and the popup goes on showing the higher tier.
    if (stock->CraftAugment(selectedEffect, Tier::Common, true)) {
        Refresh();
        RefreshPopup();
    }
}

void AugmentSelectionMenu::CraftAllAugments() {
    AugmentManager* stock = Stock();
    if (!stock) return;
    // Needs no selection, and the sound tells the player that at least one augment was made.
    if (stock->CraftAll() > 0) Sounds::Play(scene(), "Upgrade", 1.0f);
    Refresh();
}

void AugmentSelectionMenu::Assign() {
    AugmentManager* stock = Stock();
    if (!stock || !fromSlot || !currentSelection || !hasSelection) return;
    // Counted again at the press, because the button's state is only as fresh as the last
    // RefreshPopup.
    if (stock->GetCount(selectedEffect, selectedTier) <= 0) return;
    stock->EquipAugment(currentSelection, selectedEffect, selectedTier, currentSlot);
    FinishSlotChoice();
}

void AugmentSelectionMenu::EquipNone() {
    AugmentManager* stock = Stock();
    if (!stock || !fromSlot || !currentSelection) return;
    stock->RemoveAugment(currentSelection, currentSlot);
    FinishSlotChoice();
}

// One choice per opening for a slot: a second tap finds no outpost and does nothing.
void AugmentSelectionMenu::FinishSlotChoice() {
    // Cleared before the screens close, so the slot actions are already blocked while they go
    // away.
    currentSelection = nullptr;
    fromSlot = false;
    CloseNow(popup);
    CloseNow(this);
    // Comes last, when the outpost already holds its new augment or has lost the old one.
    if (slotMenu) slotMenu->Refresh();
}

void AugmentSelectionMenu::ClosePopup() {
    CloseNow(popup);
    Sounds::Play(scene(), "Click", 1.0f);
}

void AugmentSelectionMenu::AddAugment(AugmentEffect effect, Tier tier) {
    if (AugmentManager* stock = Stock()) stock->AddAugment(effect, tier);
    Refresh();
}

}  // namespace drift
