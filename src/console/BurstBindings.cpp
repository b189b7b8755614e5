/*
 * Connects the running scene's reward bursts and gold counter to the console. Register gives one
 * registry the operations that act on CoinBurster and NumberCounterUpper, and the other the two
 * functions that report their state as JSON. Nothing is cached here: the section functions look
 * their object up in the active scene on each call, and the lambdas reach the burster through
 * InstanceFor with their own operation name. A section is null when the scene has no such object.
 */
#include "console/BurstBindings.h"

#include <string_view>

#include "console/JsonReply.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "rewards/CoinBurster.h"
#include "rewards/NumberCounterUpper.h"

namespace drift {

// The same names as the ledger's bindings give the type.
template <>
struct ConsoleEnumNames<CurrencyType> {
    // The order must follow CurrencyType's values, because BurstsSection indexes this array with
    // int(f.type).
    static constexpr std::string_view names[] = {"Gold", "Toxins", "Diamonds", "Vault"};
};

namespace {

using nlohmann::json;
using B = CoinBurster;

json Point(Vec3 p) { return {JsonReply::Number(p.x), JsonReply::Number(p.y), JsonReply::Number(p.z)}; }

B& Burster(std::string_view call) { return OperationRegistry::InstanceFor<B>(call); }

json BurstsSection() {
    const B* burster = Scene::Active()->Instance<B>();
    if (!burster) return nullptr;
    json amounts = json::object();
    // Every currency starts at zero, so the section has the same keys even with nothing in flight.
    for (std::string_view name : ConsoleEnumNames<CurrencyType>::names) amounts[std::string(name)] = 0.0;
    json flights = json::array();
    // Taken once, so the count and the list in the reply describe the same flights.
    const std::vector<B::Flight> inFlight = burster->InFlight();
    for (const B::Flight& f : inFlight) {
        const std::string type(ConsoleEnumNames<CurrencyType>::names[int(f.type)]);
        // Only amounts still owed are summed: Gold flights of 5 unpaid and 3 paid give 5 for Gold,
        // though both appear in the flights list.
        if (!f.paid && f.toAdd > 0) amounts[type] = amounts[type].get<double>() + f.toAdd;
        flights.push_back({{"type", type},
                           {"amount", JsonReply::Number(f.toAdd)},
                           {"progress", JsonReply::Number(f.progress)},
                           {"pictures", f.pictures},
                           {"paid", f.paid}});
    }
    // Converted last, because the summing above reads each entry back with get<double> and needs a
    // plain number there.
    for (auto& [name, value] : amounts.items()) value = JsonReply::Number(value.get<double>());
    return {{"inFlight", int(inFlight.size())},
            {"unpaid", amounts},
            {"flights", flights},
            {"pictures", burster->PicturesInFlight()},
            {"pooled", burster->PooledPictures()},
            {"picturesMade", burster->PicturesMade()}};
}

json GoldCounterSection() {
    const NumberCounterUpper* counter = Scene::Active()->Instance<NumberCounterUpper>();
    if (!counter) return nullptr;
    return {{"shown", JsonReply::Number(counter->current)},
            {"target", JsonReply::Number(counter->end)},
            {"lerp", JsonReply::Number(counter->lerp)}};
}

}  // namespace

void BurstBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    // A lambda instead of RegisterMethod, since the console passes x and y as separate numbers and
    // NewBurst takes a Vec2.
    operations.RegisterFunction(
        "CoinBurster.NewBurst",
        [](CurrencyType type, float x, float y, int32_t count, double amount) {
            Burster("CoinBurster.NewBurst").NewBurst(type, Vec2{x, y}, count, amount);
        },
        {"type", "x", "y", "count", "amount"});
    operations.RegisterFunction(
        "CoinBurster.NewBurstFromWorld",
        [](CurrencyType type, float x, float y, int32_t count, double amount) {
            // The console gives no depth; the world point lies at z 0.
            Burster("CoinBurster.NewBurstFromWorld").NewBurstFromWorld(type, Vec3{x, y, 0}, count, amount);
        },
        {"type", "x", "y", "count", "amount"});
    operations.RegisterMethod("CoinBurster.AddGoldWithEffect", &B::AddGoldWithEffect, {"amount"});
    operations.RegisterMethod("CoinBurster.AddGemsWithEffect", &B::AddGemsWithEffect, {"amount"});
    operations.RegisterMethod("CoinBurster.PayInFlight", &B::PayInFlight, {});
    operations.RegisterFunction(
        "CoinBurster.GetPositionFromScreen",
        [](float x, float y) -> json { return Point(Burster("CoinBurster.GetPositionFromScreen").GetPositionFromScreen({x, y})); },
        {"x", "y"});
    operations.RegisterFunction(
        "CoinBurster.GetPositionFromWorld",
        [](float x, float y) -> json { return Point(Burster("CoinBurster.GetPositionFromWorld").GetPositionFromWorld({x, y, 0})); },
        {"x", "y"});
    operations.RegisterMethod("NumberCounterUpper.SetVisualUpdate", &NumberCounterUpper::SetVisualUpdate, {"target"});
    operations.RegisterMethod("NumberCounterUpper.ResetCounter", &NumberCounterUpper::ResetCounter, {"value"});
    // The functions are passed, not their results, so the scene is looked up when a section is
    // called and not at registration.
    snapshots.Add("bursts", BurstsSection);
    snapshots.Add("goldCounter", GoldCounterSection);
}

}  // namespace drift
