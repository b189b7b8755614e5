/*
 * Ties a stock tile to its effect, tier and window: Setup stores all three, Refresh rereads the
 * count and Select hands the pair back to the window.
 */
#include "panels/AugmentSlot.h"

#include "core/ColourHelper.h"
#include "core/CurrencyController.h"
#include "panels/AugmentSelectionMenu.h"
#include "platform/widgets/Text.h"
#include "rewards/AugmentManager.h"

namespace drift {

void AugmentSlot::Setup(AugmentEffect effect, Tier tier, AugmentSelectionMenu* menu) {
    augmentEffect = effect;
    augmentTier = tier;
    menuRef = menu;
    // The qualified name is needed because this class's own Setup hides the base one.
    AugmentDisplay::Setup(effect, tier);
    if (tierText) {
        tierText->SetText(AugmentManager::TierWord(tier));
        if (ColourHelper* colours = ColourHelper::Instance()) tierText->color = colours->GetTierColour(tier);
    }
    Refresh();
}

void AugmentSlot::Refresh() {
    AugmentManager* stock = AugmentManager::Instance();
    // Without a manager the count reads as 0.
    if (countText) countText->SetText(CurrencyController::FormatToString(stock ? stock->GetCount(augmentEffect, augmentTier) : 0));
}

void AugmentSlot::Select() {
    if (menuRef) menuRef->SelectAugment(augmentEffect, augmentTier);
}

}  // namespace drift
