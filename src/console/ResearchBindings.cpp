/*
 * Exposes the research manager to the console as named operations and one state section.
 * Operations on a research item go through a wrapper that finds the active manager and checks the
 * index before calling the method; the rest are registered directly. The same JSON form of an item
 * serves both the GetResearch operation and the "research" section, so a change to it shows in
 * both.
 */
#include "console/ResearchBindings.h"

#include <string>

#include "console/ConsoleError.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "fleet/ResearchManager.h"

namespace drift {

namespace {

using nlohmann::json;
using R = ResearchManager;

// A new research type needs its own case here, since a value that matches none is reported as
// CargoCap.
const char* TypeName(ResearchType type) {
    switch (type) {
        case ResearchType::CargoCap: return "CargoCap";
        case ResearchType::CargoSpeed: return "CargoSpeed";
        case ResearchType::SensorRange: return "SensorRange";
        case ResearchType::TapSpeed: return "TapSpeed";
        case ResearchType::TapEfficiency: return "TapEfficiency";
    }
    return "CargoCap";
}

// The gate for the operations that take an index. With five items, index 5 is refused with "no
// research item 5 (the list has 5)", and the manager's method is not reached.
R& ResearchFor(std::string_view call, int32_t index) {
    R& research = OperationRegistry::InstanceFor<R>(call);
    if (!research.IsValid(index))
        throw ConsoleError("call " + std::string(call) + ": no research item " + std::to_string(index) + " (the list has " +
                           std::to_string(research.ItemCount()) + ")");
    return research;
}

// An operation whose first parameter is a research index, checked before it runs.
template <typename Ret, typename... A>
void ItemOperation(OperationRegistry& ops, const std::string& name, Ret (R::*method)(int, A...) const,
                   std::vector<std::string> names) {
    // The name and the method pointer are captured by value because the lambda outlives this call.
    // The manager is looked up at each call rather than at registration, so the operation works on
    // the instance present when it runs. The names must list the index first, then one for each
    // parameter in A.
    ops.RegisterFunction(name, [name, method](int32_t index, A... a) -> Ret { return (ResearchFor(name, index).*method)(index, a...); },
                         std::move(names));
}
// The same wrapper for methods that are not const: a pointer to one has another type and does not
// match the overload above.
template <typename Ret, typename... A>
void ItemOperation(OperationRegistry& ops, const std::string& name, Ret (R::*method)(int, A...),
                   std::vector<std::string> names) {
    ops.RegisterFunction(name, [name, method](int32_t index, A... a) -> Ret { return (ResearchFor(name, index).*method)(index, a...); },
                         std::move(names));
}

// Does not check the index itself: the operation comes through ResearchFor, and the section counts
// up to ItemCount.
json Item(const R& research, int index) {
    const ResearchItem& item = research.GetResearch(index);
    return {{"index", index},
            {"type", TypeName(item.researchType)},
            {"name", item.displayName},
            {"level", item.currentLevel},
            {"magnitude", item.GetMagnitude()},
            {"nextCost", item.GetCost()},
            {"nextTime", item.GetTime()},
            {"atMax", item.MaxLevel()}};
}

}  // namespace

void ResearchBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    // The template picks the overload and the further parameters from the method's type, so
    // GetMagnitudeAtLevel becomes an operation with an index and a level.
    ItemOperation(operations, "ResearchManager.StartResearch", &R::StartResearch, {"index"});
    ItemOperation(operations, "ResearchManager.GetMagnitude", &R::GetMagnitude, {"index"});
    ItemOperation(operations, "ResearchManager.GetNextMagnitude", &R::GetNextMagnitude, {"index"});
    ItemOperation(operations, "ResearchManager.GetMagnitudeAtLevel", &R::GetMagnitudeAtLevel, {"index", "level"});
    ItemOperation(operations, "ResearchManager.GetCost", &R::GetCost, {"index"});
    ItemOperation(operations, "ResearchManager.GetTime", &R::GetTime, {"index"});
    ItemOperation(operations, "ResearchManager.GetCostAtLevel", &R::GetCostAtLevel, {"index", "level"});
    ItemOperation(operations, "ResearchManager.GetTimeAtLevel", &R::GetTimeAtLevel, {"index", "level"});
    ItemOperation(operations, "ResearchManager.GetDescription", &R::GetDescription, {"index"});
    ItemOperation(operations, "ResearchManager.GetDescriptionAtLevel", &R::GetDescriptionAtLevel, {"index", "level"});
    // Written out by hand because the item has to be turned into JSON by Item; ItemOperation would
    // hand on the method's own return value.
    operations.RegisterFunction(
        "ResearchManager.GetResearch",
        [](int32_t index) -> json { return Item(ResearchFor("ResearchManager.GetResearch", index), index); }, {"index"});
    // These take minutes or seconds and no research index, so they need no ItemOperation check.
    operations.RegisterFunction("ResearchManager.RoundTime", &R::RoundTime, {"minutes"});
    operations.RegisterFunction("ResearchManager.GetCostToComplete", &R::GetCostToComplete, {"seconds"});
    operations.RegisterFunction("ResearchManager.FormatTime", &R::FormatTime, {"seconds"});
    operations.RegisterFunction("ResearchManager.FormatTimeWithColon", &R::FormatTimeWithColon, {"seconds"});
    operations.RegisterMethod("ResearchManager.OpenScreen", &R::OpenScreen, {});
    operations.RegisterMethod("ResearchManager.OpenResearchScreen", &R::OpenResearchScreen, {});
    operations.RegisterMethod("ResearchManager.Hurry", &R::Hurry, {});
    operations.RegisterMethod("ResearchManager.HurryResearch", &R::HurryResearch, {});
    operations.RegisterMethod("ResearchManager.InstantComplete", &R::InstantComplete, {});
    operations.RegisterMethod("ResearchManager.CompleteResearch", &R::CompleteResearch, {});
    operations.RegisterMethod("ResearchManager.CheckResearchProgress", &R::CheckResearchProgress, {});
    operations.RegisterMethod("ResearchManager.CheckHurryCooldown", &R::CheckHurryCooldown, {});
    operations.RegisterMethod("ResearchManager.CanAffordUpgrade", &R::CanAffordUpgrade, {});
    operations.RegisterMethod("ResearchManager.IncrementStatTracker", &R::IncrementStatTracker, {});
    operations.RegisterMethod("ResearchManager.SetupSlots", &R::SetupSlots, {});
    operations.RegisterMethod("ResearchManager.RefreshSlots", &R::RefreshSlots, {});

    // Runs whenever a snapshot is taken, not at registration. A scene without a research manager
    // gives a null section instead of an error.
    snapshots.Add("research", []() -> json {
        const R* research = Scene::Active()->Instance<R>();
        if (!research) return nullptr;
        json items = json::array();
        for (int i = 0; i < research->ItemCount(); ++i) items.push_back(Item(*research, i));
        // The stored index counts only while isResearching is set; otherwise -1 is reported, which
        // cannot be mistaken for item 0.
        return {{"items", items},
                {"running", research->isResearching ? research->currentlyResearching : -1},
                {"secondsLeft", research->SecondsLeft()},
                {"hurryCooldown", research->HurryCooldownLeft()}};
    });
}

}  // namespace drift
