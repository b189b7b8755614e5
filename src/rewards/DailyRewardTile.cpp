/*
 * Turns a day's two flags into the tile's visible parts and passes a press on to the calendar
 * window. Initialise must run first, as Select does nothing without controllerRef.
 */
#include "rewards/DailyRewardTile.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/DailyReward.h"

namespace drift {

namespace {
void Show(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

void DailyRewardTile::Initialise(const std::string& iconSprite, const std::string& displayText, bool ready,
                                 bool complete, int rewardIndex, DailyReward* dailyReward) {
    if (icon) icon->SetSprite(iconSprite);
    if (titleText) titleText->SetText(displayText);
    Show(checkmark, complete);
    Show(outline, ready);
    // Today's day, once claimed, keeps its outline and tick but has neither glow nor grey.
    Show(glow, ready && !complete);
    Show(grey, !ready && !complete);
    index = rewardIndex;
    controllerRef = dailyReward;
}

void DailyRewardTile::Select() {
    if (controllerRef) controllerRef->OpenPopup(index);
}

}  // namespace drift
