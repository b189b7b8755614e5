/*
 * Registers the console's named operations on statistics and achievements, and the snapshot
 * section that reports both. The lambdas here look their target up when called, not when
 * registered, so they hold no pointer to a game object between calls. Ids and numbers pass through
 * small helpers that throw ConsoleError through Refuse before the game object's own method runs.
 * The snapshot reads the same objects without those helpers and copes with either of them being
 * absent.
 */
#include "console/RecordsBindings.h"

#include <cmath>

#include "console/ConsoleError.h"
#include "console/JsonReply.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "records/AchievementController.h"
#include "records/StatTracker.h"

namespace drift {

namespace {

using nlohmann::json;

[[noreturn]] void Refuse(const std::string& call, const std::string& problem) {
    throw ConsoleError("call " + call + ": " + problem);
}

// An unknown id stops here, before IncrementStat, SetStat or GetStat can see it, so a mistyped
// name cannot reach the tracker as a new statistic.
StatTracker& StatsFor(const std::string& call, const std::string& id) {
    StatTracker& stats = OperationRegistry::InstanceFor<StatTracker>(call);
    if (!stats.HasStat(id)) Refuse(call, "no statistic \"" + id + "\" (the game keeps " + std::to_string(stats.statData.size()) + ")");
    return stats;
}

// Turns away NaN and both infinities. The message says argument 2 because both callers take the
// number after the id; a caller with another order would need its own wording.
double Finite(const std::string& call, double value) {
    if (!std::isfinite(value)) Refuse(call, "argument 2: must be a finite number");
    return value;
}

AchievementController& ControllerFor(const std::string& call, const std::string& id) {
    AchievementController& c = OperationRegistry::InstanceFor<AchievementController>(call);
    if (!c.Find(id))
        Refuse(call, "no achievement \"" + id + "\" (the game has " + std::to_string(c.achievementDictionary.size()) + ")");
    return c;
}

// The second Find cannot give null, because ControllerFor has already refused an id that Find does
// not know. The reference points at the controller's own achievement, so use it at once and don't
// keep it.
const Achievement& AchievementFor(const std::string& call, const std::string& id) {
    return *ControllerFor(call, id).Find(id);
}

// An Achievement lookup on the achievement with the id given first.
template <typename R, typename... A>
void AchievementOperation(OperationRegistry& ops, const std::string& name, R (Achievement::*method)(A...) const,
                          std::vector<std::string> names) {
    // The id goes in front of the method's own argument names to match the lambda's parameters:
    // {"tier"} becomes {"id", "tier"}.
    names.insert(names.begin(), "id");
    // The name and the method pointer are captured by value because the lambda is called after
    // this function has returned.
    ops.RegisterFunction(
        name, [name, method](std::string id, A... a) -> R { return (AchievementFor(name, id).*method)(a...); },
        std::move(names));
}

// Starts from an empty object, so a tracker without statistics gives {} and not null. Listed ids
// that have no statistic are left out.
json Statistics(const StatTracker& stats) {
    json out = json::object();
    for (const std::string& id : stats.ids)
        if (stats.HasStat(id)) out[id] = JsonReply::Number(stats.GetStat(id));
    return out;
}

json Achievements(const AchievementController& c) {
    json list = json::array();
    for (size_t i = 0; i < c.achievements.size(); ++i) {
        const Achievement& a = c.achievements[i];
        // With ids a, b, a and the dictionary holding a at 0, index 2 is skipped because 0 != 2.
        // An id missing from the dictionary altogether would make at() throw.
        if (c.achievementDictionary.at(a.id) != i) continue;  // a repeated id is not an achievement of its own
        list.push_back({{"id", a.id},
                        {"statID", a.statID},
                        {"tier", a.currentTier},
                        {"tiers", a.tierRequirements.size()},
                        {"requirement", JsonReply::Number(a.GetCurrentRequirement())},
                        {"reward", a.GetCurrentReward()},
                        {"max", a.IsMax()},
                        {"claimable", c.GetClaimable(a.id)}});
    }
    return list;
}

}  // namespace

void RecordsBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    operations.RegisterFunction(
        "StatTracker.IncrementStat",
        [](std::string id, double by) {
            // The lambda captures nothing, so the operation's name is repeated for the error
            // messages; keep it equal to the registered one.
            const std::string call = "StatTracker.IncrementStat";
            StatsFor(call, id).IncrementStat(id, Finite(call, by));
        },
        {"id", "by"});
    operations.RegisterFunction(
        "StatTracker.SetStat",
        [](std::string id, double to) {
            const std::string call = "StatTracker.SetStat";
            StatsFor(call, id).SetStat(id, Finite(call, to));
        },
        {"id", "to"});
    operations.RegisterFunction(
        "StatTracker.GetStat", [](std::string id) { return StatsFor("StatTracker.GetStat", id).GetStat(id); }, {"id"});

    using C = AchievementController;
    operations.RegisterMethod("AchievementController.OpenScreen", &C::OpenScreen, {});
    operations.RegisterMethod("AchievementController.Setup", &C::Setup, {});
    operations.RegisterMethod("AchievementController.ResetSlots", &C::ResetSlots, {});
    operations.RegisterMethod("AchievementController.GetAchievementReady", &C::GetAchievementReady, {});
    // Operations that take an achievement id go through ControllerFor instead of RegisterMethod,
    // so an unknown id is an error and not whatever the method would return for it.
    operations.RegisterFunction(
        "AchievementController.Claim", [](std::string id) { return ControllerFor("AchievementController.Claim", id).Claim(id); },
        {"id"});
    operations.RegisterFunction(
        "AchievementController.GetCurrentLevel",
        [](std::string id) { return ControllerFor("AchievementController.GetCurrentLevel", id).GetCurrentLevel(id); },
        {"id"});

    AchievementOperation(operations, "Achievement.GetFormatedTextAtTier", &Achievement::GetFormatedTextAtTier, {"tier"});
    AchievementOperation(operations, "Achievement.GetReqAtTier", &Achievement::GetReqAtTier, {"tier"});
    AchievementOperation(operations, "Achievement.GetRewardAtTier", &Achievement::GetRewardAtTier, {"tier"});
    AchievementOperation(operations, "Achievement.GetDescription", &Achievement::GetDescription, {});
    AchievementOperation(operations, "Achievement.GetCurrentRequirement", &Achievement::GetCurrentRequirement, {});
    AchievementOperation(operations, "Achievement.GetCurrentReward", &Achievement::GetCurrentReward, {});
    AchievementOperation(operations, "Achievement.IsMax", &Achievement::IsMax, {});
    AchievementOperation(operations, "Achievement.GetHasEnoughForNext", &Achievement::GetHasEnoughForNext, {"value"});

    // The return type is spelled out because the two returns, nullptr and a braced list, give the
    // compiler no common type to deduce. The active scene is dereferenced unchecked, so a scene
    // must be active whenever a snapshot is taken.
    snapshots.Add("records", []() -> json {
        Scene& scene = *Scene::Active();
        const StatTracker* stats = scene.Instance<StatTracker>();
        const C* achievements = scene.Instance<C>();
        // The section is null only when both objects are missing. With just one of them, the other
        // half is an empty object or array, so the three keys are still there.
        if (!stats && !achievements) return nullptr;
        return {{"statistics", stats ? Statistics(*stats) : json::object()},
                {"achievements", achievements ? Achievements(*achievements) : json::array()},
                {"ready", achievements && achievements->GetAchievementReady()}};
    });
}

}  // namespace drift
