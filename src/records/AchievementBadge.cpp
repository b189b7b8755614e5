/*
 * Polls the achievement controller from a routine that Start launches, and shows or hides the
 * badge to match.
 */
#include "records/AchievementBadge.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "records/AchievementController.h"

namespace drift {

void AchievementBadge::Start() { StartRoutine(Tick()); }

Routine AchievementBadge::Tick() {
    co_await NextFrame{};
    for (;;) {
        Refresh();
        co_await WaitSeconds{1};
    }
}

void AchievementBadge::Refresh() {
    if (!badge) return;
    AchievementController* achievements = scene().Instance<AchievementController>();
    // Without a controller in the scene the badge is hidden.
    badge->SetActive(achievements && achievements->GetAchievementReady());
}

}  // namespace drift
