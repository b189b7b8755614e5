/*
 * Turns dependency statuses into text and gives the headless analytics back end its behaviour,
 * steered by public switches. A check either answers at once or parks its callback until
 * CompleteCheck delivers it.
 */
#include "platform/services/Analytics.h"

#include <stdexcept>

namespace drift {

std::string_view DependencyStatusName(AnalyticsDependencyStatus status) {
    switch (status) {
        case AnalyticsDependencyStatus::Available: return "Available";
        case AnalyticsDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case AnalyticsDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case AnalyticsDependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case AnalyticsDependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case AnalyticsDependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case AnalyticsDependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case AnalyticsDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

void RecordingAnalytics::CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) {
    ++checks;
    // The attempt is already counted here, and done is dropped without being called.
    if (failStart) throw std::runtime_error("the analytics back end did not start");
    if (deferCheck) {
        waiting_ = std::move(done);
        return;
    }
    if (done) done(status);
}

bool RecordingAnalytics::CompleteCheck() {
    if (!waiting_) return false;
    // Moved out and cleared before the call, so done may itself start another deferred check
    // without losing it. The status sent is the one set now, not when the check began.
    auto done = std::move(waiting_);
    waiting_ = nullptr;
    done(status);
    return true;
}

void RecordingAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // Throws before the append, so a refused event leaves no record.
    if (failLogs) throw std::runtime_error("the analytics back end refused the event");
    events.push_back({name, parameters});
}

}  // namespace drift
