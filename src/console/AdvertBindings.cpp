/*
 * Lets a console user call the rewarded-advert adapters and the analytics manager by name, and
 * reports their state as JSON. The handlers look up their objects when they are called, not when
 * they are registered. ShowAd goes out with Recorder's callback, so its outcome is not in the
 * call's own reply: it lands in the scene's ConsoleAdverts and shows up in a later "adverts"
 * section. With the scripted network the order is therefore a ShowAd call, then `ad watch`, `ad
 * close` or `ad late`, then the snapshot.
 */
#include "console/AdvertBindings.h"

#include <cmath>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/ConsoleError.h"
#include "console/HeadlessConsole.h"
#include "console/JsonReply.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/Services.h"
#include "records/StatTracker.h"
#include "rewards/AdHub.h"
#include "rewards/AdPlacement.h"
#include "rewards/AdTestPanel.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/GenericAdManager.h"
#include "rewards/SecondNetworkAdManager.h"
#include "rewards/TestAd.h"
#include "rewards/ThirdNetworkAdManager.h"

namespace drift {

// This specialisation has to stand above the first use that would instantiate ConsoleEnumNames for
// AnalyticsEvent, so keep it ahead of TriggerEvent.
template <>
struct ConsoleEnumNames<AnalyticsEvent> {
    static constexpr std::string_view names[] = {"Purchase", "NewShipUnlock", "Reset",        "OpenVault",
                                                 "LuckyBox", "WatchAd",       "CompleteEvent"};
};

namespace {

using nlohmann::json;

// What the console's own callbacks received, per scene.
struct ConsoleAdverts {
    // Oldest first. Nothing here empties either list, so compare with the length before a call to
    // see what that call added.
    std::vector<std::string> results;
    std::vector<std::string> granted;
};

// The scene is fixed when the callback is made: a result that arrives after another scene has
// become active is still recorded in the scene that asked for the advert. The capture is a raw
// pointer, so the callback must not run once that scene is destroyed.
AdCallback Recorder() {
    Scene* scene = Scene::Active();
    return [scene](AdResult r) { scene->Statics<ConsoleAdverts>().results.emplace_back(AdResultName(r)); };
}

// Tests for text, then for an integer, and takes whatever is left as a double. A further
// alternative in AnalyticsValue would need its own test here, or std::get would throw.
json ValueJson(const AnalyticsValue& v) {
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    if (const auto* i = std::get_if<int64_t>(&v)) return *i;
    return JsonReply::Number(std::get<double>(v));
}

// The scripted network is looked for first, then the local reels. The "kind" key tells a reader
// which other keys to expect, and with neither network the section is null.
json NetworkSection(const Services& s) {
    if (const ScriptedAdNetwork* fake = s.scriptedAdverts()) {
        const auto& c = fake->counts();
        return {{"kind", "scripted"},       {"advertOnScreen", fake->AdvertOnScreen()},
                {"queuedFailures", fake->QueuedFailures()}, {"loads", c.loads},
                {"failedLoads", c.failedLoads}, {"shows", c.shows}};
    }
    if (const LocalReelNetwork* reels = s.localReels())
        return {{"kind", "local reels"},
                {"playing", reels->Playing()},
                {"elapsed", JsonReply::Number(reels->Elapsed())},
                {"pendingLoads", reels->PendingLoads()},
                {"displayProblem", reels->DisplayProblem()}};
    return nullptr;
}

json AdvertsSection() {
    Scene& scene = *Scene::Active();
    json section = {{"hubReady", AdHub::Ready()}};
    // Without the adapter only "adapterState" is written, as null; the other four keys of this
    // group are then absent rather than null.
    if (const GenericAdManager* main = GenericAdManager::Instance()) {
        section["adapterState"] = std::string(AdStateName(main->adState));
        section["callbackHeld"] = bool(main->resultCallback);
        section["pendingResults"] = main->PendingResults();
        section["closeHandled"] = main->hasRunVideoClosedLogic;
        section["loadsStarted"] = main->LoadsStarted();
    } else {
        section["adapterState"] = nullptr;
    }
    section["network"] = NetworkSection(scene.services());
    // "houseAdvert" is left out altogether when the scene has no TestAd.
    if (const TestAd* house = TestAd::Instance())
        section["houseAdvert"] = {{"ready", house->AdReady()}, {"showing", house->Showing()}};
    const ConsoleAdverts& received = scene.Statics<ConsoleAdverts>();
    section["results"] = received.results;
    section["granted"] = received.granted;
    const StatTracker* stats = scene.Instance<StatTracker>();
    // A missing StatTracker also reads as 0, so a 0 here does not prove that the tracker exists.
    section["adsWatched"] = JsonReply::Number(stats ? stats->GetStat("adsWatched") : 0.0);
    return section;
}

json AnalyticsSection() {
    Scene& scene = *Scene::Active();
    const AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (!analytics) return nullptr;
    json section = {{"ready", analytics->analyticsReady()},
                    {"developer", analytics->amIADeveloper},
                    {"tracked", analytics->trackedObjects.size()}};
    // Points either at the local copy below or straight at the list the file service holds. The
    // copy is declared out here because it must outlive the if block that fills it.
    const std::deque<RecordingAnalytics::Event>* events = nullptr;
    std::deque<RecordingAnalytics::Event> recorded;
    if (const RecordingAnalytics* recorder = scene.services().recordingAnalytics()) {
        recorded.assign(recorder->events.begin(), recorder->events.end());
        events = &recorded;
    } else if (const auto* file = dynamic_cast<const JsonLinesAnalytics*>(scene.services().analytics.get())) {
        events = &file->Recent();
    }
    // A null "sent" means the analytics service in use offers no list to read back, while [] means
    // that it does and nothing has been sent.
    if (!events) {
        section["sent"] = nullptr;
        return section;
    }
    json sent = json::array();
    for (const auto& e : *events) {
        // Starts as an array so that an event without parameters shows [] and not null. Each
        // parameter is appended as a [name, value] pair, which keeps the order and any repeated
        // names that an object would lose.
        json parameters = json::array();
        for (const AnalyticsParameter& p : e.parameters) parameters.push_back({p.name, ValueJson(p.value)});
        sent.push_back({{"name", e.name}, {"parameters", parameters}});
    }
    section["sent"] = sent;
    return section;
}

// A parameter's value from the console: a quoted word is text; an unquoted number is an integer
// when whole, else a double; any other word is text.
AnalyticsValue ParameterValue(const ConsoleWord& w) {
    double d = 0;
    // Quoting is how a caller sends digits as text: "5" in quotes stays a string even though it
    // would parse as a number.
    if (w.quoted || !ConsoleArgs::ParseNumber(w.text, d)) return w.text;
    if (d == double(int64_t(d)) && std::fabs(d) <= 9007199254740992.0) return int64_t(d);
    return d;
}

// Takes the raw words instead of typed arguments because the number of name and value pairs
// varies. The manager, the event and the pairing are all dealt with before anything is sent, so a
// refused call sends no event.
json TriggerEvent(const ConsoleArgs& args) {
    const char* call = "AnalyticsManager.TriggerEvent";
    AnalyticsManager& analytics = OperationRegistry::InstanceFor<AnalyticsManager>(call);
    const auto event = ConsoleType<AnalyticsEvent>::From(args, 0, "event");
    // The event plus whole pairs is an odd number of words. With `Reset a 1 b` there are four, so
    // the call fails at index 3, the name "b" that has no value.
    if (args.size() % 2 == 0) args.Fail(args.size() - 1, "value", "every parameter name needs a value after it");
    std::vector<AnalyticsParameter> parameters;
    // Names sit at the odd indices and values right after them: five words give the pairs (1, 2)
    // and (3, 4).
    for (size_t i = 1; i + 1 < args.size(); i += 2)
        parameters.push_back({args.word(i).text, ParameterValue(args.word(i + 1))});
    analytics.TriggerEvent(event, std::move(parameters));
    return nullptr;
}

// Ready is registered as a plain function and needs no object from the registry, whereas AdReady
// is a member and runs on an instance. The ShowAd operations are lambdas because the callback they
// need cannot be typed at a console.
void RegisterHub(OperationRegistry& ops) {
    ops.RegisterFunction("AdHub.Ready", &AdHub::Ready, {});
    ops.RegisterMethod("AdHub.AdReady", &AdHub::AdReady, {});
    ops.RegisterFunction(
        "AdHub.GetAdToShow",
        [] {
            // There is no default case, so a compiler can warn when AdType gains a value. Until
            // that value is added here, it would come out as an empty string.
            switch (OperationRegistry::InstanceFor<AdHub>("AdHub.GetAdToShow").GetAdToShow()) {
                case AdHub::AdType::MainNetwork: return std::string("MainNetwork");
                case AdHub::AdType::SecondNetwork: return std::string("SecondNetwork");
                case AdHub::AdType::ThirdNetwork: return std::string("ThirdNetwork");
                case AdHub::AdType::Orvo: return std::string("Orvo");
            }
            return std::string();
        },
        {});
    // Recorder runs inside the lambda, on each call, so it picks up the scene active at that
    // moment and not the one at registration.
    ops.RegisterFunction("AdHub.ShowAd", [] { OperationRegistry::InstanceFor<AdHub>("AdHub.ShowAd").ShowAd(Recorder()); }, {});

    ops.RegisterFunction("GenericAdManager.Ready", &GenericAdManager::Ready, {});
    ops.RegisterMethod("GenericAdManager.AdReady", &GenericAdManager::AdReady, {});
    ops.RegisterFunction(
        "GenericAdManager.ShowAd",
        [] { OperationRegistry::InstanceFor<GenericAdManager>("GenericAdManager.ShowAd").ShowAd(Recorder()); }, {});

    ops.RegisterFunction("SecondNetworkAdManager.Ready", &SecondNetworkAdManager::Ready, {});
    ops.RegisterMethod("SecondNetworkAdManager.AdReady", &SecondNetworkAdManager::AdReady, {});
    ops.RegisterFunction(
        "SecondNetworkAdManager.ShowAd",
        [] { OperationRegistry::InstanceFor<SecondNetworkAdManager>("SecondNetworkAdManager.ShowAd").ShowAd(Recorder()); },
        {});
    ops.RegisterFunction("ThirdNetworkAdManager.Ready", &ThirdNetworkAdManager::Ready, {});
    ops.RegisterMethod("ThirdNetworkAdManager.AdReady", &ThirdNetworkAdManager::AdReady, {});
    ops.RegisterFunction(
        "ThirdNetworkAdManager.ShowAd",
        [] { OperationRegistry::InstanceFor<ThirdNetworkAdManager>("ThirdNetworkAdManager.ShowAd").ShowAd(Recorder()); },
        {});

    ops.RegisterFunction("TestAd.Ready", &TestAd::Ready, {});
    ops.RegisterMethod("TestAd.AdReady", &TestAd::AdReady, {});
    ops.RegisterFunction("TestAd.ShowAd", [] { OperationRegistry::InstanceFor<TestAd>("TestAd.ShowAd").ShowAd(Recorder()); }, {});
    ops.RegisterMethod("TestAd.CloseButton", &TestAd::CloseButton, {});
    ops.RegisterMethod("TestAd.TargetButton", &TestAd::TargetButton, {});

    ops.RegisterMethod("AdTestPanel.TestAdvert", &AdTestPanel::TestAdvert, {});

    ops.RegisterFunction(
        "AdPlacement.Offer",
        [](std::string placement) {
            // Refused before Offer is reached, with the known placements joined by commas so the
            // caller can correct the word.
            if (!AdPlacement::IsPlacement(placement)) {
                std::string known;
                for (std::string_view p : AdPlacement::kAll) known += (known.empty() ? "" : ", ") + std::string(p);
                throw ConsoleError("call AdPlacement.Offer: argument 1 (placement): unknown placement \"" + placement +
                                   "\" (placements: " + known + ")");
            }
            // Scene and placement are captured by value because the grant may come after this
            // lambda has returned. The grant only adds to the "granted" list, so no reward is
            // paid.
            Scene* scene = Scene::Active();
            return AdPlacement::Offer(placement, [scene, placement] {
                scene->Statics<ConsoleAdverts>().granted.push_back(placement);
            });
        },
        {"placement"});
}

void RegisterAnalytics(OperationRegistry& ops) {
    // Builds seven entries: event, then name1, value1 up to name3, value3. TriggerEvent's loop has
    // no such limit, so allowing more pairs means changing only this count.
    std::vector<ConsoleParam> params = {{"event", ConsoleKind::Choice, false}};
    for (int i = 1; i <= 3; ++i) {
        params.push_back({"name" + std::to_string(i), ConsoleKind::Text, true});
        params.push_back({"value" + std::to_string(i), ConsoleKind::Text, true});
    }
    ops.Register("AnalyticsManager.TriggerEvent", std::move(params), &TriggerEvent, "null");
    ops.RegisterMethod("AnalyticsManager.SetMeToBeDeveloper", &AnalyticsManager::SetMeToBeDeveloper, {});
}

// `ad ORDER`.
json AdCommand(Scene& scene, const ConsoleArgs& args) {
    args.ExpectCount(1, 1, "watch|close|late|fail");
    ScriptedAdNetwork* network = scene.services().scriptedAdverts();
    // Fail must not return: the lines below use the network pointer without another check, and the
    // chain of orders relies on the same to leave viewer set.
    if (!network) args.Fail("the advert network here is not the scripted one");
    const std::string& order = args.Text(0, "order");
    // Handled before Play because it concerns a coming load and needs no advert on screen.
    // Failures queue up, and the reply gives how many are now waiting.
    if (order == "fail") {
        network->QueueLoadFailure();
        return {{"order", order}, {"queuedFailures", network->QueuedFailures()}};
    }
    ScriptedAdNetwork::Viewer viewer;
    if (order == "watch") viewer = ScriptedAdNetwork::Viewer::WatchToEnd;
    else if (order == "close") viewer = ScriptedAdNetwork::Viewer::CloseEarly;
    else if (order == "late") viewer = ScriptedAdNetwork::Viewer::RewardAfterClose;
    else args.Fail(0, "order", "expected watch, close, late or fail, got \"" + order + "\"");
    // Play returning false is taken to mean that no advert is showing, so an order given too early
    // is refused instead of being kept for the next advert.
    if (!network->Play(viewer)) args.Fail("no advert is on screen (show one first, e.g. call AdHub.ShowAd)");
    return {{"order", order}};
}

}  // namespace

void AdvertBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    RegisterHub(operations);
    RegisterAnalytics(operations);
    // The section functions are handed over uncalled and look up the active scene themselves, so
    // each snapshot reads the state of its own moment.
    snapshots.Add("adverts", &AdvertsSection);
    snapshots.Add("analytics", &AnalyticsSection);
}

void AdvertBindings::RegisterCommands(HeadlessConsole& console) {
    console.AddCommand("ad", "ad watch|close|late|fail",
                       "the scripted network's advert on screen is watched to its end, closed early, or closed "
                       "before its reward arrives; fail: its next load fails",
                       &AdCommand);
}

}  // namespace drift
