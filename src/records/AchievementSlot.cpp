/*
 * Shows one achievement in its row and passes the claim button's press on to the controller.
 * SetTierCount fixes how many star places show, and Setup may then be called as often as the
 * numbers change. Each part is optional, and a null one is skipped.
 */
#include "records/AchievementSlot.h"

#include "core/CurrencyController.h"
#include "core/Sounds.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "records/AchievementController.h"

namespace drift {

void AchievementSlot::SetTierCount(int tiers) {
    // With five frames and three tiers, frames 0 to 2 show and 3 and 4 are hidden.
    for (size_t i = 0; i < starFrames.size(); ++i)
        if (starFrames[i]) starFrames[i]->SetActive(int(i) < tiers);
}

void AchievementSlot::Setup(const std::string& descriptionText, int currentLevel, double currentValue,
                            double maxValue, double rewardValue, const std::string& id,
                            AchievementController* achievementController, bool isMax) {
    if (description) description->SetText(descriptionText);
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(int(i) < currentLevel);
    if (isMax) {
        if (current) current->SetText(CurrencyController::FormatToString(currentValue));
        if (reward) {
            reward->SetText("MAX");
            reward->color = activeColor;
        }
        if (claimButton) claimButton->interactable = false;
    } else {
        if (current)
            current->SetText(CurrencyController::FormatToString(currentValue) + "/" +
                             CurrencyController::FormatToString(maxValue));
        // The same comparison as Achievement::GetHasEnoughForNext, so the button opens when the
        // requirement is met.
        const bool enough = currentValue >= maxValue;
        if (reward) {
            reward->SetText(CurrencyController::FormatToString(rewardValue));
            reward->color = enough ? activeColor : kShortColor;
        }
        if (claimButton) claimButton->interactable = enough;
    }
    // Claim needs both of these; before the first Setup the controller is null and a press does
    // nothing.
    ID = id;
    controller = achievementController;
}

void AchievementSlot::Claim() {
    // A successful controller Claim has already called Setup on this row by the time it returns,
    // so the row shows the next tier when the milestone sounds.
    if (!controller || !controller->Claim(ID)) return;
    Sounds::Play(scene(), "Milestone", 1);
}

}  // namespace drift
