#pragma once
// An analytics back end: a dependency check that must report Available before anything is logged,
// the default application handle, and events logged by name with an ordered list of parameters.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace drift {

using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
    bool operator==(const AnalyticsParameter&) const = default;
};

enum class AnalyticsDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

std::string_view DependencyStatusName(AnalyticsDependencyStatus status);

// The back end's handle of the application it reports for.
struct AnalyticsApp {
    std::string name;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // Starts the check; done is called once with its status, possibly later and on another thread.
    // Throws when the check cannot be started.
    virtual void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) = 0;
    virtual const AnalyticsApp* DefaultApp() const = 0;
    // Throws when the event cannot be recorded.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

// The headless back end: records every event logged. The check answers status at once, or, with
// deferCheck, when CompleteCheck is called; failLogs makes every LogEvent throw.
class RecordingAnalytics : public IAnalytics {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) override;
    const AnalyticsApp* DefaultApp() const override { return &app_; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    // Answers a deferred check; false when none is waiting.
    bool CompleteCheck();

    AnalyticsDependencyStatus status = AnalyticsDependencyStatus::Available;
    bool deferCheck = false;
    bool failStart = false;
    bool failLogs = false;
    int checks = 0;
    std::vector<Event> events;

private:
    AnalyticsApp app_{"headless"};
    std::function<void(AnalyticsDependencyStatus)> waiting_;
};

}  // namespace drift
