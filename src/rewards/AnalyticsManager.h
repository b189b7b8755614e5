#pragma once
// The single place the game reports analytics events through. (Minimal form: events are recorded
// here; the SDK hand-off, readiness and developer flag come with the rewards work.)
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Component.h"

namespace drift {

using AnalyticsValue = std::variant<std::string, int64_t, double>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

struct AnalyticsRecord {
    std::string eventName;
    AnalyticsParameters parameters;
};

class AnalyticsManager : public Component {
public:
    // The scene's manager, or nullptr when it has none (callers then report nothing).
    static AnalyticsManager* Instance();

    void TriggerEvent(const std::string& eventName, const AnalyticsParameters& parameters);

    // Every event reported so far, in order.
    std::vector<AnalyticsRecord> recorded;

    std::string TypeName() const override { return "AnalyticsManager"; }

protected:
    void Awake() override;
};

}  // namespace drift
