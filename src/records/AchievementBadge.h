#pragma once
// The achievements button's badge: one frame after its start and then every second it shows `badge`
// exactly when some achievement can be claimed (AchievementController::GetAchievementReady).
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace drift {

class GameObject;

class AchievementBadge : public Component {
public:
    GameObject* badge = nullptr;  // scene data

    void Refresh();

    std::string TypeName() const override { return "AchievementBadge"; }

protected:
    void Start() override;

private:
    Routine Tick();
};

}  // namespace drift
