/*
 * Starts the analytics back end's dependency check and sends game events once it has answered
 * Available. The check's callback may run on another thread, so it writes only atomic flags in a
 * shared block; a routine polls them each frame and does the logging. TriggerEvent shows an event
 * to the tracked objects first and then hands it to the back end.
 */
#include "rewards/AnalyticsManager.h"

#include <exception>
#include <string>

#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "rewards/ITracked.h"

namespace drift {

AnalyticsManager* AnalyticsManager::Instance() {
    Scene* s = Scene::Active();
    return s ? s->Instance<AnalyticsManager>() : nullptr;
}

void AnalyticsManager::Awake() { scene().SetInstance<AnalyticsManager>(this); }

void AnalyticsManager::Start() {
    if (const IPrefs* prefs = services().prefs.get(); prefs && prefs->GetInt(kDeveloperPref, 0) == 1)
        amIADeveloper = true;
    trackedObjects = scene().FindAllObjectsOfType<ITracked>();

    IAnalytics* sdk = services().analytics.get();
    if (!sdk) {
        log().Error("Analytics could not start: there is no analytics back end");
        return;
    }
    std::shared_ptr<Readiness> readiness = readiness_;
    try {
        sdk->CheckDependencies([readiness, sdk](AnalyticsDependencyStatus status) {
            // May run on the back end's thread: only the shared flags are written here.
            if (status == AnalyticsDependencyStatus::Available) {
                // The order matters: app is stored before ready, and status before answered, so
                // whoever sees a flag set also sees the value it announces.
                readiness->app.store(sdk->DefaultApp());
                readiness->ready.store(true);
            }
            readiness->status.store(int(status));
            readiness->answered.store(true);
        });
    } catch (const std::exception& e) {
        log().Error(std::string("Analytics could not start: ") + e.what());
        return;
    }
    StartRoutine(ReportCheck());
}

// A check that did not answer Available is logged, on the main thread.
Routine AnalyticsManager::ReportCheck() {
    // Its own reference keeps the flags valid for as long as the routine waits.
    std::shared_ptr<Readiness> readiness = readiness_;
    while (!readiness->answered.load()) co_await NextFrame{};
    const auto status = AnalyticsDependencyStatus(readiness->status.load());
    if (status != AnalyticsDependencyStatus::Available)
        log().Error("Could not resolve all analytics dependencies: " + std::string(DependencyStatusName(status)));
}

void AnalyticsManager::TriggerEvent(AnalyticsEvent analyticsEvent, std::vector<AnalyticsParameter> parameters) {
    if (!analyticsReady()) return;
    try {
        if (amIADeveloper) return;
        for (ITracked* tracked : trackedObjects)
            if (tracked) tracked->OnTrackedEvent(analyticsEvent, parameters);
        if (parameters.empty()) return;
        IAnalytics* sdk = services().analytics.get();
        // Thrown into the catch below, so a missing back end is logged like any other failure to
        // send. An exception from a tracked object lands there too, and the event is then not
        // sent.
        if (!sdk) throw std::runtime_error("no analytics back end");
        sdk->LogEvent(std::string(AnalyticsEventName(analyticsEvent)), parameters);
    } catch (...) {
        log().Warning(kSendFailed);
    }
}

void AnalyticsManager::SetMeToBeDeveloper() {
    // Set before the preference is written, so events stop for this session even when saving
    // fails.
    amIADeveloper = true;
    IPrefs* prefs = services().prefs.get();
    if (!prefs) return;
    prefs->SetInt(kDeveloperPref, 1);
    try {
        prefs->Save();
    } catch (const std::exception& e) {
        log().Error(std::string("The developer mark was not saved: ") + e.what());
    }
}

}  // namespace drift
