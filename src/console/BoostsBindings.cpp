/*
 * Exposes the UFO boost, the bonus and the UFO's route to the console, and gathers their state and
 * the multipliers in force into one "boosts" section. Operations that take a state or an advert
 * result convert the word first and throw a ConsoleError if it is unknown. The section only reads:
 * it follows the boost manager to its route and offered template, and writes null where a manager,
 * a flight or an offer is absent.
 */
#include "console/BoostsBindings.h"

#include <string>

#include "boosts/BonusManager.h"
#include "boosts/BoostClock.h"
#include "boosts/BoostManager.h"
#include "boosts/BoostRandom.h"
#include "boosts/EventPather.h"
#include "console/ConsoleError.h"
#include "console/JsonReply.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "field/FieldMultipliers.h"
#include "field/MiningStation.h"
#include "platform/engine/Random.h"

namespace drift {

namespace {

using nlohmann::json;

// The return after the switch covers a value outside the enumeration, which would read as "Tap".
const char* TypeName(BoostType type) {
    switch (type) {
        case BoostType::Tap:
            return "Tap";
        case BoostType::MineSpeed:
            return "MineSpeed";
        case BoostType::CargoSpeed:
            return "CargoSpeed";
        case BoostType::Efficiency:
            return "Efficiency";
    }
    return "Tap";
}

// Names or numbers, as the console takes every enumeration.
BoostState StateArg(const std::string& call, const std::string& text) {
    // The match is exact and case-sensitive: "Running" and "2" are taken, "running" and "02" are
    // refused.
    if (text == "Waiting" || text == "0") return BoostState::Waiting;
    if (text == "Available" || text == "1") return BoostState::Available;
    if (text == "Running" || text == "2") return BoostState::Running;
    throw ConsoleError("call " + call +
                       ": argument 1 (state): expected Waiting, Available or Running, got \"" + text + "\"");
}

// Spells out the numbers as well as the names, so both have to be kept in step with AdResult by
// hand.
AdResult ResultArg(const std::string& call, const std::string& text) {
    if (text == "Fail" || text == "0") return AdResult::Fail;
    if (text == "Skip" || text == "1") return AdResult::Skip;
    if (text == "Success" || text == "2") return AdResult::Success;
    throw ConsoleError("call " + call + ": argument 1 (result): expected Fail, Skip or Success, got \"" +
                       text + "\"");
}

// The reference points into the manager's own list, so use it at once and do not keep it across
// anything that may change that list.
const BoostTemplate& TemplateAt(const std::string& call, int32_t index) {
    BoostManager& boosts = OperationRegistry::InstanceFor<BoostManager>(call);
    // The sign is tested before the cast to size_t, so the comparison with the size sees only
    // indices from 0 up. With three templates, 0 to 2 pass, and 3 is refused with "there are 3".
    if (index < 0 || size_t(index) >= boosts.boostTemplates.size())
        throw ConsoleError("call " + call + ": no boost template " + std::to_string(index) + " (there are " +
                           std::to_string(boosts.boostTemplates.size()) + ")");
    return boosts.boostTemplates[size_t(index)];
}

void RegisterBoostManager(OperationRegistry& ops) {
    using B = BoostManager;
    ops.RegisterFunction("BoostManager.SetState",
                         [](std::string state) {
                             const std::string call = "BoostManager.SetState";
                             // The manager is looked up before the word is converted, as the
                             // object of a member call is evaluated before its arguments.
                             OperationRegistry::InstanceFor<B>(call).SetState(StateArg(call, state));
                         },
                         {"state"});
    ops.RegisterMethod("BoostManager.SelectBoost", &B::SelectBoost, {});
    ops.RegisterMethod("BoostManager.OpenScreen", &B::OpenScreen, {});
    ops.RegisterMethod("BoostManager.WatchAd", &B::WatchAd, {});
    // Feeds a result straight to the manager, so each outcome can be tried without showing an
    // advert.
    ops.RegisterFunction("BoostManager.HandleAdResult",
                         [](std::string result) {
                             const std::string call = "BoostManager.HandleAdResult";
                             OperationRegistry::InstanceFor<B>(call).HandleAdResult(ResultArg(call, result));
                         },
                         {"result"});
    ops.RegisterMethod("BoostManager.CheckBoost", &B::CheckBoost, {});
    // Registered as a plain function, so it needs no BoostManager from the registry, unlike the
    // methods around it.
    ops.RegisterFunction("BoostManager.FormatTime", &B::FormatTime, {"seconds"});
    ops.RegisterMethod("BoostManager.SecondsLeft", &B::SecondsLeft, {});
    ops.RegisterMethod("BoostManager.SecondsToNextUFO", &B::SecondsToNextUFO, {});
    ops.RegisterMethod("BoostManager.OfferPending", &B::OfferPending, {});
    ops.RegisterMethod("BoostManager.TutorialDone", &B::TutorialDone, {});

    ops.RegisterFunction(
        "BoostTemplate.SelectTier",
        [](int32_t index) -> json {
            const BoostTemplate& t = TemplateAt("BoostTemplate.SelectTier", index);
            double time = 0, effect = 0;
            // The draw uses the active scene's BoostRandom and returns through the two references,
            // time first and effect second. The result is only reported: the manager's current
            // offer is not set from it.
            t.SelectTier(BoostRandom::Of(*Scene::Active()), time, effect);
            return {{"time", JsonReply::Number(time)}, {"effect", JsonReply::Number(effect)}};
        },
        {"index"});
    ops.RegisterFunction(
        "BoostTemplate.FormatDescription",
        [](int32_t index, double effect, double time) {
            // The order here is effect, then time, the reverse of SelectTier's. Both are doubles,
            // so swapping them would compile and merely print a wrong text.
            return TemplateAt("BoostTemplate.FormatDescription", index).FormatDescription(effect, time);
        },
        {"index", "effect", "time"});

    using E = EventPather;
    // Starts a flight directly, without going through the boost manager's states. Tap has an
    // effect only while the UFO flies, so call this one first.
    ops.RegisterMethod("EventPather.Setup", &E::Setup, {});
    ops.RegisterMethod("EventPather.DisableUFO", &E::DisableUFO, {});
    ops.RegisterMethod("EventPather.BurstAtUFO", &E::BurstAtUFO, {});
    ops.RegisterMethod("EventPather.PausePath", &E::PausePath, {"pausePath"});
    ops.RegisterMethod("EventPather.Tap", &E::Tap, {});
    ops.RegisterFunction(
        "EventPather.GetPosFromAngle",
        [](float angle, float offset) -> json {
            const Vec3 p = OperationRegistry::InstanceFor<E>("EventPather.GetPosFromAngle")
                               .GetPosFromAngle(angle, offset);
            // Gives all three coordinates, whereas the UFO's position in the section has only x
            // and y.
            return json::array({JsonReply::Number(p.x), JsonReply::Number(p.y), JsonReply::Number(p.z)});
        },
        {"angle", "offset"});
}

void RegisterBonusManager(OperationRegistry& ops) {
    using B = BonusManager;
    // The bonus uses the same states as the UFO boost, so StateArg serves both; only the call name
    // in the error differs.
    ops.RegisterFunction("BonusManager.SetState",
                         [](std::string state) {
                             const std::string call = "BonusManager.SetState";
                             OperationRegistry::InstanceFor<B>(call).SetState(StateArg(call, state));
                         },
                         {"state"});
    ops.RegisterMethod("BonusManager.OpenScreen", &B::OpenScreen, {});
    ops.RegisterMethod("BonusManager.WatchAd", &B::WatchAd, {});
    ops.RegisterFunction("BonusManager.HandleAdResult",
                         [](std::string result) {
                             const std::string call = "BonusManager.HandleAdResult";
                             OperationRegistry::InstanceFor<B>(call).HandleAdResult(ResultArg(call, result));
                         },
                         {"result"});
    ops.RegisterMethod("BonusManager.SetButton", &B::SetButton, {});
    ops.RegisterMethod("BonusManager.EverySecond", &B::EverySecond, {});
    ops.RegisterFunction("BonusManager.FormatTime", &B::FormatTime, {"seconds"});
    ops.RegisterMethod("BonusManager.SecondsLeft", &B::SecondsLeft, {});
}

json Xy(Vec3 p) {
    return json::array({JsonReply::Number(p.x), JsonReply::Number(p.y)});
}

json UfoSection(const BoostManager& boosts) {
    json ufo = {{"state", BoostStateName(boosts.boostState)},
                {"secondsToNext", JsonReply::Number(boosts.SecondsToNextUFO())},
                {"offerPending", boosts.OfferPending()}};
    const EventPather* route = boosts.eventPath;
    // The route may be missing, so it is tested before pathing is read. The position follows the
    // same condition: a UFO that is not flying is hidden, and null says so better than a stale
    // point.
    ufo["flying"] = route && route->pathing;
    ufo["position"] = route && route->pathing ? Xy(route->UfoPosition()) : json(nullptr);
    const BoostTemplate* t = boosts.OfferedTemplate();
    // "offered" depends on the template and "running" on the state, each tested separately, so a
    // reader should not infer one from the other. Both take their magnitude from the same
    // multiplier field.
    ufo["offered"] = !t ? json(nullptr)
                        : json{{"type", TypeName(boosts.boostType)},
                               {"name", t->name},
                               {"magnitude", JsonReply::Number(boosts.multiplier)},
                               {"seconds", JsonReply::Number(boosts.secondsToRun)},
                               {"description", t->FormatDescription(boosts.multiplier, boosts.secondsToRun)}};
    // "secondsLeft" and "timer" are the same time, once as a number and once as formatted text.
    const bool running = boosts.boostState == BoostState::Running;
    ufo["running"] = !running ? json(nullptr)
                              : json{{"type", TypeName(boosts.boostType)},
                                     {"magnitude", JsonReply::Number(boosts.multiplier)},
                                     {"secondsLeft", JsonReply::Number(boosts.SecondsLeft())},
                                     {"timer", BoostClock::FormatTime(boosts.SecondsLeft())}};
    return ufo;
}

json BoostsSection() {
    Scene& scene = *Scene::Active();
    json section;
    const BoostManager* boosts = scene.Instance<BoostManager>();
    section["ufo"] = boosts ? UfoSection(*boosts) : json(nullptr);
    // Managers are looked up separately, so a scene with only one of them still reports that one
    // and gives null for the other.
    if (const BonusManager* bonus = scene.Instance<BonusManager>())
        section["bonus"] = {{"state", BoostStateName(bonus->state)},
                            {"secondsLeft", JsonReply::Number(bonus->SecondsLeft())},
                            {"timer", BoostClock::FormatTime(bonus->SecondsLeft())},
                            {"minutesToRun", JsonReply::Number(bonus->minutesToRun)}};
    else
        section["bonus"] = nullptr;
    const FieldMultipliers& m = FieldMultipliers::Of(scene);
    const MiningStation* station = scene.Instance<MiningStation>();
    // The tap multiplier is held by the mining station, not by FieldMultipliers, and reads as a
    // neutral 1 when there is no station. Income comes from a method, while the other three are
    // plain fields.
    section["multipliers"] = {{"income", JsonReply::Number(m.IncomeMultiplier())},
                              {"mineSpeed", JsonReply::Number(m.globalMineSpeedMult)},
                              {"cargoSpeed", JsonReply::Number(m.cargoShipSpeedMult)},
                              {"efficiency", JsonReply::Number(m.efficiencyMult)},
                              {"tap", JsonReply::Number(station ? station->multiplier : 1.0)}};
    return section;
}

}  // namespace

void BoostsBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    RegisterBoostManager(operations);
    RegisterBonusManager(operations);
    // BoostsSection is passed uncalled and finds the active scene itself, so each snapshot reports
    // the scene of that moment.
    snapshots.Add("boosts", &BoostsSection);
}

}  // namespace drift
