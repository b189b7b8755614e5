#include "ui/IngameNotifications.h"

#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace drift {

// Restarted at every enable: routines end when the object is hidden (the tutorial hides the HUD's
// buttons), and a badge must not keep what it showed before.
void IngameNotifications::OnEnable() {
    if (ticking_) StopRoutine(tick_);
    tick_ = StartRoutine(Tick());
    ticking_ = bool(tick_);
}

void IngameNotifications::OnDisable() {
    if (ticking_) StopRoutine(tick_);
    ticking_ = false;
}

Routine IngameNotifications::Tick() {
    co_await NextFrame{};
    for (;;) {
        Refresh();
        co_await WaitSeconds{kRefreshSeconds};
    }
}

bool IngameNotifications::ShipUpgradeShown() const {
    return shipUpgradeNotification && shipUpgradeNotification->activeSelf();
}

void IngameNotifications::Refresh() {
    const ShipManager* ships = scene().Instance<ShipManager>();
    const bool available = ships && ships->GetNextAvailable();
    if (shipUpgradeNotification) shipUpgradeNotification->SetActive(available);
    if (shipSpecificHighlight) shipSpecificHighlight->SetActive(available);
}

}  // namespace drift
