#pragma once
// A scene object that sees every analytics event before it is sent and may append parameters to it.
// No class of the game implements it; it is the hook for ones that want to.
#include <vector>

#include "platform/services/Analytics.h"
#include "rewards/AnalyticsEvent.h"

namespace drift {

class ITracked {
public:
    virtual ~ITracked() = default;
    virtual void OnTrackedEvent(AnalyticsEvent analyticsEvent, std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace drift
