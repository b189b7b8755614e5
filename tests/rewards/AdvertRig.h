#pragma once
// A small scene with the advert front and what it reaches: statistics (with "adsWatched"), the
// analytics manager, the main adapter and the hub, over the headless services (the scripted advert
// network, the recording analytics back end). Results given to Callback() are kept with the frame
// they arrived in.
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "records/StatTracker.h"
#include "rewards/AdHub.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/GenericAdManager.h"

namespace drift::test {

struct Arrival {
    AdResult result;
    int frame;
    bool operator==(const Arrival&) const = default;
};

class AdvertRig {
public:
    explicit AdvertRig(std::unique_ptr<Services> services = Services::Headless()) {
        scene.SetServices(std::move(services));
        scene.Build([&] {
            GameObject* m = scene.CreateObject("Managers");
            stats = m->AddComponent<StatTracker>();
            stats->ids = {"adsWatched"};
            stats->LoadDefault();  // a new game: the statistics count from here
            analytics = m->AddComponent<AnalyticsManager>();
            adapter = scene.CreateObject("GenericAdManager")->AddComponent<GenericAdManager>();
            hub = scene.CreateObject("AdHub")->AddComponent<AdHub>();
            hub->mainNetworkAd = adapter;
        });
        scene.Step(0, 0);  // components start; the first load waits 3 s from here
    }

    ScriptedAdNetwork& network() { return *scene.services().scriptedAdverts(); }
    RecordingAnalytics& sent() { return *scene.services().recordingAnalytics(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0f / 60);
    }
    // Steps until the hub is ready (at most 10 s).
    bool UntilReady() {
        for (int i = 0; i < 600 && !AdHub::Ready(); ++i) Frames(1);
        return AdHub::Ready();
    }
    int Frame() const { return scene.time().frameCount; }
    AdCallback Callback() {
        return [this](AdResult r) { arrivals.push_back({r, Frame()}); };
    }
    double AdsWatched() const { return stats->GetStat("adsWatched"); }

    Scene scene;
    StatTracker* stats = nullptr;
    AnalyticsManager* analytics = nullptr;
    GenericAdManager* adapter = nullptr;
    AdHub* hub = nullptr;
    std::vector<Arrival> arrivals;
};

}  // namespace drift::test
