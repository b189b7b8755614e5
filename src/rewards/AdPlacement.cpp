/*
 * Checks placement names against the fixed list and wraps a feature's reward in the handler given
 * to the hub.
 */
#include "rewards/AdPlacement.h"

#include <algorithm>

#include "rewards/AdHub.h"
#include "rewards/AnalyticsManager.h"

namespace drift {

bool AdPlacement::IsPlacement(std::string_view name) {
    return std::find(kAll.begin(), kAll.end(), name) != kAll.end();
}

bool AdPlacement::Offer(const std::string& placement, std::function<void()> grant) {
    if (!AdHub::Ready()) return false;
    // The handler holds its own copies of the name and the grant, because a result can arrive
    // after Offer has returned.
    AdHub::Instance()->ShowAd([placement, grant = std::move(grant)](AdResult result) {
        if (result != AdResult::Success) return;
        if (AnalyticsManager* analytics = AnalyticsManager::Instance())
            analytics->TriggerEvent(AnalyticsEvent::WatchAd, {{"AdType", placement}});
        if (grant) grant();
    });
    return true;
}

}  // namespace drift
