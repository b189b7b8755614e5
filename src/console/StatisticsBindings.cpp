/*
 * Gives the console the statistics screen and the income history. Operations open, close and
 * refresh the screen or add samples, and one state section reads the tracker, history and screen
 * back together. Screen and Labels turn the widgets into JSON as they stand, without calling
 * Refresh, so the section shows the texts last written. Each part is looked up in the active scene
 * separately and may be missing on its own.
 */
#include "console/StatisticsBindings.h"

#include <cmath>

#include "console/ConsoleError.h"
#include "console/JsonReply.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "core/FieldIncomeStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/LinePlot.h"
#include "platform/widgets/Text.h"
#include "records/IncomeHistory.h"
#include "records/StatTracker.h"
#include "ui/StatisticsScreen.h"

namespace drift {

namespace {

using nlohmann::json;
using H = IncomeHistory;
using S = StatisticsScreen;

json Labels(const std::vector<Text*>& labels) {
    json out = json::array();
    // A missing label keeps its place as a null, so positions in the array still match the label
    // list.
    for (const Text* t : labels) out.push_back(t ? json(t->text) : json(nullptr));
    return out;
}

json Screen(const S& s) {
    json rows = json::array();
    for (const S::Row& row : s.rows) rows.push_back({{"stat", row.stat}, {"text", row.value ? row.value->text : ""}});
    json plot = nullptr;
    // points is only the number of plotted values; the samples themselves are listed under
    // history.
    if (s.plot) plot = {{"points", s.plot->values.size()}, {"span", s.plot->span}, {"yMax", s.plot->yMax}};
    return {{"open", s.IsOpen()},
            {"rows", rows},
            {"gpsNow", s.gpsNow ? s.gpsNow->text : ""},
            {"plot", plot},
            {"yLabels", Labels(s.yLabels)},
            {"xLabels", Labels(s.xLabels)},
            {"emptyNote", s.emptyNote && s.emptyNote->activeSelf()}};
}

}  // namespace

void StatisticsBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    operations.RegisterMethod("StatisticsScreen.Open", &S::Open, {});
    operations.RegisterMethod("StatisticsScreen.Close", &S::Close, {});
    operations.RegisterMethod("StatisticsScreen.Refresh", &S::Refresh, {});
    operations.RegisterMethod("IncomeHistory.TakeSample", &H::TakeSample, {});
    operations.RegisterFunction(
        "IncomeHistory.AddSample",
        [](double goldPerSecond) {
            // NaN and the infinities fail the first test and negative rates the second; 0 is a
            // valid rate.
            if (!std::isfinite(goldPerSecond) || goldPerSecond < 0)
                throw ConsoleError("call IncomeHistory.AddSample: argument 1: a gold rate, 0 or more");
            H& h = OperationRegistry::InstanceFor<H>("IncomeHistory.AddSample");
            h.AddSample(goldPerSecond);
            // The reply is the number of samples held after the addition, so a script can check it
            // without reading the state.
            return int32_t(h.Samples().size());
        },
        {"goldPerSecond"});

    snapshots.Add("statistics", []() -> json {
        Scene& scene = *Scene::Active();
        const StatTracker* stats = scene.Instance<StatTracker>();
        const H* history = scene.Instance<H>();
        const S* screen = scene.Instance<S>();
        // The section is null only when all three are missing. Otherwise a missing tracker gives
        // an empty statistics object, a missing history leaves its key out, and a missing screen
        // gives null.
        if (!stats && !history && !screen) return nullptr;
        json statistics = json::object();
        if (stats)
            for (const auto& [id, value] : stats->statData) statistics[id] = value;
        json result = {{"statistics", statistics}, {"gps", scene.Statics<FieldIncomeStatics>().TotalGPS()}};
        if (history)
            result["history"] = {{"samples", json(std::vector<double>(history->Samples().begin(), history->Samples().end()))},
                                 {"count", history->Samples().size()},
                                 {"capacity", H::kCapacity},
                                 {"secondsCounted", history->SecondsCounted()},
                                 {"secondsPerSample", H::kSecondsPerSample}};
        result["screen"] = screen ? Screen(*screen) : json(nullptr);
        return result;
    });
}

}  // namespace drift
