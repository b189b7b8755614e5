#pragma once
// The single place the game reports analytics events through, to the analytics back end.
//
// An event is dropped (never queued) before the back end has reported its dependencies available,
// on a developer device, and when it has no parameters once every ITracked object has seen it. Any
// failure while sending is logged as "Failed to send analytics data" and the game goes on.
// A developer device is one whose preference "Developer" is 1, set by SetMeToBeDeveloper (bound to a
// control of the developer window) and never cleared by the game.
#include <atomic>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/services/Analytics.h"
#include "rewards/AnalyticsEvent.h"

namespace drift {

class ITracked;

class AnalyticsManager : public Component {
public:
    static constexpr const char* kDeveloperPref = "Developer";
    static constexpr const char* kSendFailed = "Failed to send analytics data";

    // The scene's manager, or nullptr when it has none (callers then report nothing).
    static AnalyticsManager* Instance();

    void TriggerEvent(AnalyticsEvent analyticsEvent) { TriggerEvent(analyticsEvent, {}); }
    void TriggerEvent(AnalyticsEvent analyticsEvent, std::vector<AnalyticsParameter> parameters);
    void SetMeToBeDeveloper();

    // The back end's answer may come from its own thread; these read it.
    bool analyticsReady() const { return readiness_->ready.load(); }
    const AnalyticsApp* app() const { return readiness_->app.load(); }

    bool amIADeveloper = false;
    // Every ITracked of the scene, collected at start.
    std::vector<ITracked*> trackedObjects;

    std::string TypeName() const override { return "AnalyticsManager"; }

protected:
    void Awake() override;
    void Start() override;

private:
    // What the dependency check's callback writes, shared so a late answer finds it alive.
    struct Readiness {
        std::atomic<bool> ready{false};
        std::atomic<const AnalyticsApp*> app{nullptr};
        std::atomic<bool> answered{false};
        std::atomic<int> status{0};
    };
    Routine ReportCheck();

    std::shared_ptr<Readiness> readiness_ = std::make_shared<Readiness>();
};

}  // namespace drift
