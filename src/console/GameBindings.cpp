#include "console/GameBindings.h"

#include <algorithm>
#include <string_view>

#include "console/ConsoleError.h"
#include "console/JsonReply.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "core/CurrencyController.h"
#include "core/SaveManager.h"
#include "field/Asteroid.h"
#include "field/FieldMultipliers.h"
#include "field/IAsteroidField.h"
#include "field/MiningStation.h"
#include "field/Outpost.h"
#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"

namespace drift {

template <>
struct ConsoleEnumNames<CurrencyType> {
    static constexpr std::string_view names[] = {"Gold", "Toxins", "Diamonds", "Vault"};
};

namespace {

using nlohmann::json;

[[noreturn]] void Refuse(std::string_view call, const std::string& problem) {
    throw ConsoleError("call " + std::string(call) + ": " + problem);
}

// ---- Lookups by index, refused with the call's name when the field does not hold the index.

Asteroid* AsteroidAt(std::string_view call, int32_t index) {
    IAsteroidField* field = IAsteroidField::Find(*Scene::Active());
    const int count = field ? field->AsteroidCount() : 0;
    Asteroid* a = field ? field->GetAsteroid(index) : nullptr;
    if (!a) Refuse(call, "no asteroid " + std::to_string(index) + " (the field has " + std::to_string(count) + ")");
    return a;
}

// The scene's outposts by their index.
std::vector<Outpost*> Outposts() {
    std::vector<Outpost*> all = Scene::Active()->FindAllObjectsOfType<Outpost>();
    std::stable_sort(all.begin(), all.end(), [](Outpost* a, Outpost* b) { return a->index < b->index; });
    return all;
}

Outpost& OutpostAt(std::string_view call, int32_t index) {
    const std::vector<Outpost*> all = Outposts();
    for (Outpost* o : all)
        if (o->index == index) return *o;
    Refuse(call, "no outpost " + std::to_string(index) + " (the field has " + std::to_string(all.size()) + ")");
}

ShipManager& ShipsFor(std::string_view call, int32_t ship) {
    ShipManager& ships = OperationRegistry::InstanceFor<ShipManager>(call);
    if (!ships.IsValid(ship))
        Refuse(call, "no ship " + std::to_string(ship) + " (the catalogue has " + std::to_string(ships.TotalShips()) + ")");
    return ships;
}

// A ShipManager operation whose first parameter is a ship index, checked before it runs.
template <typename R, typename... A>
void ShipOperation(OperationRegistry& ops, const std::string& name, R (ShipManager::*method)(int, A...) const,
                   std::vector<std::string> names) {
    ops.RegisterFunction(name, [name, method](int32_t ship, A... a) -> R { return (ShipsFor(name, ship).*method)(ship, a...); },
                         std::move(names));
}
template <typename R, typename... A>
void ShipOperation(OperationRegistry& ops, const std::string& name, R (ShipManager::*method)(int, A...),
                   std::vector<std::string> names) {
    ops.RegisterFunction(name, [name, method](int32_t ship, A... a) -> R { return (ShipsFor(name, ship).*method)(ship, a...); },
                         std::move(names));
}

// An Outpost operation on the outpost with the index given first.
template <typename R, typename... A>
void OutpostOperation(OperationRegistry& ops, const std::string& name, R (Outpost::*method)(A...) const,
                      std::vector<std::string> names) {
    names.insert(names.begin(), "outpost");
    ops.RegisterFunction(name, [name, method](int32_t outpost, A... a) -> R { return (OutpostAt(name, outpost).*method)(a...); },
                         std::move(names));
}
template <typename R, typename... A>
void OutpostOperation(OperationRegistry& ops, const std::string& name, R (Outpost::*method)(A...),
                      std::vector<std::string> names) {
    names.insert(names.begin(), "outpost");
    ops.RegisterFunction(name, [name, method](int32_t outpost, A... a) -> R { return (OutpostAt(name, outpost).*method)(a...); },
                         std::move(names));
}

template <typename T, size_t N>
json Numbers(const std::array<T, N>& values) {
    json out = json::array();
    for (const T& v : values) out.push_back(JsonReply::Number(v));
    return out;
}

json AsteroidRecord(const Asteroid& a) {
    const Vec3 p = a.gameObject().WorldPosition();
    return {{"index", a.Index()},
            {"name", a.AsteroidName()},
            {"state", int32_t(a.State())},
            {"yields", Numbers(a.GetResourceYields())},
            {"position", {JsonReply::Number(p.x), JsonReply::Number(p.y)}},
            {"template", a.templateIndex}};
}

json OutpostRecord(const Outpost& o) {
    json augments = json::array();
    for (const auto& slot : o.GetAugments()) augments.push_back(slot ? slot->SaveAugment() : std::string());
    return {{"index", o.index},
            {"asteroid", o.AsteroidIndex()},
            {"level", o.Level()},
            {"ships", o.miningShips},
            {"augments", augments},
            {"cargo", Numbers(o.cargo.GetLoad())},
            {"capacity", JsonReply::Number(o.cargo.maxCapacity)}};
}

json ShipRecord(const ShipManager& ships, int index) {
    const Ship& s = ships.GetShip(index);
    return {{"index", index},
            {"name", s.shipName},
            {"level", s.shipLevel},
            {"count", s.currentCount},
            {"purchased", s.totalPurchased},
            {"combat", ships.GetCombatEffect(index)}};
}

}  // namespace

void GameBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    RegisterSave(operations, snapshots);
    RegisterCurrency(operations, snapshots);
    RegisterField(operations, snapshots);
    RegisterOutposts(operations, snapshots);
    RegisterFleet(operations, snapshots);
}

// "save": whether the game has loaded, when the player last left (saved form), and whether saving
// is refused or last failed.
void GameBindings::RegisterSave(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    operations.RegisterMethod("SaveManager.Save", &SaveManager::Save, {});
    snapshots.Add("save", []() -> json {
        SaveManager* saves = Scene::Active()->Instance<SaveManager>();
        if (!saves) return nullptr;
        return {{"gameStarted", saves->gameStarted},
                {"timeLeft", SaveManager::SaveDateTime(saves->timeLeft)},
                {"saveRefused", saves->saveRefused()},
                {"lastSaveFailed", saves->lastSaveFailed()}};
    });
}

// Top-level "gold", "gems", "goldEver", "goldThisRound".
void GameBindings::RegisterCurrency(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    using C = CurrencyController;
    operations.RegisterMethod("CurrencyController.AddCurrency", &C::AddCurrency, {"amount", "type", "visually"});
    operations.RegisterMethod("CurrencyController.GetCurrency", &C::GetCurrency, {"type"});
    operations.RegisterMethod("CurrencyController.EnsureGold", &C::EnsureGold, {"gold"});
    operations.RegisterMethod("CurrencyController.WorkOutResetReward", &C::WorkOutResetReward, {});
    operations.RegisterFunction("CurrencyController.CurrencyToString", &C::CurrencyToString, {"value"});
    operations.RegisterFunction("CurrencyController.GetScientificFormat", &C::GetScientificFormat, {"value"});
    operations.RegisterFunction("CurrencyController.FormatToString", &C::FormatToString, {"value"});
    snapshots.AddFields("currency", []() -> json {
        const C* c = Scene::Active()->Instance<C>();
        if (!c) return json::object();
        return {{"gold", JsonReply::Number(c->totalGold)},
                {"gems", JsonReply::Number(c->totalDiamonds)},
                {"goldEver", JsonReply::Number(c->totalGoldEver)},
                {"goldThisRound", JsonReply::Number(c->totalGoldThisRound)}};
    });
}

// Top-level "incomeMultiplier"; "station" {target, heat}; "asteroids" [...].
void GameBindings::RegisterField(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    operations.RegisterFunction("Asteroid.GetEfficiencyManifest", &Asteroid::GetEfficiencyManifest, {"efficiency"});
    operations.RegisterFunction(
        "MiningStation.SetTarget",
        [](int32_t asteroid) {
            const char* call = "MiningStation.SetTarget";
            MiningStation& station = OperationRegistry::InstanceFor<MiningStation>(call);
            if (asteroid != -1) AsteroidAt(call, asteroid);  // -1 parks the station nowhere
            station.SetTarget(asteroid);
        },
        {"asteroid"});
    operations.RegisterMethod("MiningStation.Tap", &MiningStation::Tap, {});

    snapshots.AddFields("economy", []() -> json {
        return {{"incomeMultiplier", JsonReply::Number(FieldMultipliers::Of(*Scene::Active()).IncomeMultiplier())}};
    });
    snapshots.Add("station", []() -> json {
        const MiningStation* s = Scene::Active()->Instance<MiningStation>();
        if (!s) return nullptr;
        return {{"target", s->CurrentTarget()}, {"heat", JsonReply::Number(s->currentPercentage)}};
    });
    snapshots.Add("asteroids", []() -> json {
        json list = json::array();
        IAsteroidField* field = IAsteroidField::Find(*Scene::Active());
        for (int i = 0; field && i < field->AsteroidCount(); ++i)
            if (const Asteroid* a = field->GetAsteroid(i)) list.push_back(AsteroidRecord(*a));
        return list;
    });
}

// "outposts" [...]; operations on the outpost with the index given first.
void GameBindings::RegisterOutposts(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    OutpostOperation(operations, "Outpost.Upgrade", &Outpost::Upgrade, {});
    OutpostOperation(operations, "Outpost.GetUpgradeCost", &Outpost::GetUpgradeCost, {});
    OutpostOperation(operations, "Outpost.GetTotalGoldPerSecond", &Outpost::GetTotalGoldPerSecond, {});
    snapshots.Add("outposts", []() -> json {
        json list = json::array();
        for (const Outpost* o : Outposts()) list.push_back(OutpostRecord(*o));
        return list;
    });
}

// "ships" [...]; the catalogue's stats, prices and changes, and the upgrades screen's picking.
void GameBindings::RegisterFleet(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    using S = ShipManager;
    ShipOperation(operations, "ShipManager.Purchase", &S::Purchase, {"ship"});
    ShipOperation(operations, "ShipManager.UpgradeBy", &S::UpgradeBy, {"ship", "levels"});
    ShipOperation(operations, "ShipManager.UpgradeTo", &S::UpgradeTo, {"ship", "level"});
    ShipOperation(operations, "ShipManager.GetMiningSpeed", static_cast<double (S::*)(int) const>(&S::GetMiningSpeed), {"ship"});
    ShipOperation(operations, "ShipManager.GetFlySpeed", static_cast<double (S::*)(int) const>(&S::GetFlySpeed), {"ship"});
    ShipOperation(operations, "ShipManager.GetCapacity", static_cast<double (S::*)(int) const>(&S::GetCapacity), {"ship"});
    ShipOperation(operations, "ShipManager.GetEfficiency", static_cast<double (S::*)(int, int32_t) const>(&S::GetEfficiency),
                  {"ship", "level"});
    ShipOperation(operations, "ShipManager.GetCombatEffect", &S::GetCombatEffect, {"ship"});
    ShipOperation(operations, "ShipManager.GetBoundaryPoint", &S::GetBoundaryPoint, {"ship"});
    ShipOperation(operations, "ShipManager.GetLevelUpCost", &S::GetLevelUpCost, {"ship", "levels"});
    ShipOperation(operations, "ShipManager.GetCostToGetToLevel", &S::GetCostToGetToLevel, {"ship", "level"});
    ShipOperation(operations, "ShipManager.GetCostToPurchase", static_cast<double (S::*)(int, int32_t) const>(&S::GetCostToPurchase),
                  {"ship", "alreadyPurchased"});
    ShipOperation(operations, "ShipManager.GetCostForCount", &S::GetCostForCount, {"ship", "count"});
    ShipOperation(operations, "ShipManager.GetMaxPurchasable", &S::GetMaxPurchasable, {"ship"});
    ShipOperation(operations, "ShipManager.GetSalvage", &S::GetSalvage, {"ship", "count"});
    ShipOperation(operations, "ShipManager.SelectShip", &S::SelectShip, {"ship"});
    operations.RegisterMethod("ShipManager.GetBoundaries", &S::GetBoundaries, {"level"});
    operations.RegisterMethod("ShipManager.GetNextBoundary", &S::GetNextBoundary, {"level"});
    operations.RegisterMethod("ShipManager.SelectNone", &S::SelectNone, {});
    operations.RegisterFunction(
        "ShipManager.SetTarget",
        [](int32_t outpost, int32_t slot) {
            const char* call = "ShipManager.SetTarget";
            S& ships = OperationRegistry::InstanceFor<S>(call);
            Outpost& target = OutpostAt(call, outpost);
            if (slot < 0 || slot >= Outpost::kShipSlots)
                Refuse(call, "argument 2 (slot): must be from 0 to " + std::to_string(Outpost::kShipSlots - 1) +
                                 ", got " + std::to_string(slot));
            ships.SetTarget(&target, slot);
        },
        {"outpost", "slot"});

    snapshots.Add("ships", []() -> json {
        json list = json::array();
        const S* ships = Scene::Active()->Instance<S>();
        for (int i = 0; ships && i < ships->TotalShips(); ++i) list.push_back(ShipRecord(*ships, i));
        return list;
    });
}

}  // namespace drift
