/*
 * Fills one row of the research list from the manager's item at the row's index and hands a press
 * of its button back to the manager. SetupFromResearch binds the row and writes the name and
 * picture, then calls Refresh for the parts that change with level, gold or a running research.
 * Refresh can be repeated at will, but needs that binding first.
 */
#include "fleet/ResearchSlot.h"

#include "core/CurrencyController.h"
#include "fleet/ResearchManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace drift {

void ResearchSlot::SetupFromResearch(int32_t targetIndex, ResearchManager* managerRef, bool somethingResearching) {
    index = targetIndex;
    researchManager = managerRef;
    if (researchManager && researchManager->IsValid(index)) {
        const ResearchItem& item = researchManager->GetResearch(index);
        if (researchTitle) researchTitle->SetText(item.displayName);
        if (displayImage) {
            displayImage->SetSprite(item.displaySprite);
            displayImage->color = item.iconColour;
        }
    }
    Refresh(somethingResearching);
}

void ResearchSlot::Refresh(bool somethingResearching) {
    if (!researchManager || !researchManager->IsValid(index)) return;
    const ResearchItem& item = researchManager->GetResearch(index);
    const bool atMax = item.MaxLevel();
    const double cost = researchManager->GetCost(index);
    if (researchDescription) researchDescription->SetText(researchManager->GetDescription(index));
    if (costText) costText->SetText(atMax ? "MAX" : CurrencyController::FormatToString(cost));
    if (timeText) timeText->SetText(atMax ? "" : ResearchManager::FormatTime(researchManager->GetTime(index)));
    // Levels count from 0 inside and from 1 on screen, so currentLevel 0 reads "LEVEL 1".
    if (levelText) levelText->SetText("LEVEL " + std::to_string(item.currentLevel + 1));
    if (researchButton) {
        CurrencyController* ledger = CurrencyController::Instance();
        const double gold = ledger ? ledger->GetCurrency(CurrencyType::Gold) : 0;
        // Gold exactly equal to the cost is enough; without a ledger gold counts as 0, so a priced
        // item stays disabled.
        researchButton->interactable = cost <= gold && !somethingResearching && !atMax;
    }
}

void ResearchSlot::Research() {
    if (researchManager) researchManager->StartResearch(index);
}

}  // namespace drift
