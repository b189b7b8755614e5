#pragma once
// The in-game badges on the ship upgrades: one frame after the start and then every second, the SHIPS
// button's badge and its highlight show exactly when some ship unlock or next-boundary upgrade is
// affordable (ShipManager::GetNextAvailable). The achievements badge is records/AchievementBadge, on
// the same clock. Each refresh asks the scene's ship manager afresh: without one both marks hide.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace drift {

class GameObject;

class IngameNotifications : public Component {
public:
    static constexpr float kRefreshSeconds = 1;

    // Scene data: the badges.
    GameObject* shipUpgradeNotification = nullptr;
    GameObject* shipSpecificHighlight = nullptr;

    void Refresh();
    bool ShipUpgradeShown() const;

    std::string TypeName() const override { return "IngameNotifications"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Tick();
    RoutineHandle tick_{};
    bool ticking_ = false;
};

}  // namespace drift
