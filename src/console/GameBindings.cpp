/*
 * Gives the console its operations on saving, currency, field, outposts, fleet and camera, and
 * calls other binding classes for the rest. Register is the way in; the helpers it calls add
 * operations to one registry and state sections to the other. Both kinds of callback find their
 * objects through the active scene when they run, so nothing here keeps a pointer into a scene.
 * Indices pass through AsteroidAt, OutpostAt or ShipsFor, which throw through Refuse before the
 * game's method is entered. A snapshot whose object is missing answers with null, an empty list or
 * object, or zero instead of throwing.
 */
#include "console/GameBindings.h"
#include "console/ExpeditionBindings.h"
#include "console/ResearchBindings.h"
#include "console/ShipSelectionBindings.h"
#include "console/TutorialBindings.h"
#include "console/TutorialViewBindings.h"
#include "console/VIPBindings.h"
#include "console/NotificationBindings.h"
#include "console/ShopBindings.h"
#include "console/StatisticsBindings.h"

#include <cmath>
#include <string_view>

#include "console/AdvertBindings.h"
#include "console/AugmentBindings.h"
#include "console/BurstBindings.h"
#include "console/BoostsBindings.h"
#include "console/OptionsBindings.h"
#include "console/ConsoleError.h"
#include "console/JsonReply.h"
#include "console/OperationRegistry.h"
#include "console/RecordsBindings.h"
#include "console/RewardsCalendarBindings.h"
#include "console/SnapshotRegistry.h"
#include "core/CurrencyController.h"
#include "core/SaveManager.h"
#include "field/Asteroid.h"
#include "field/FieldMultipliers.h"
#include "field/GameManager.h"
#include "field/IAsteroidField.h"
#include "field/MiningStation.h"
#include "field/Outpost.h"
#include "field/ScannerSweep.h"
#include "fleet/ShipManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "ui/BasicCameraController.h"

namespace drift {

// Has to stand before the first binding that uses the enum: ConsoleType chooses its form by
// whether these names are visible, and without them the argument would be read as a plain integer
// with no check against a list.
template <>
struct ConsoleEnumNames<CurrencyType> {
    // Position is value: "Diamonds" stands at index 2 and is read as the value 2, so entries must
    // keep the enum's order.
    static constexpr std::string_view names[] = {"Gold", "Toxins", "Diamonds", "Vault"};
};

template <>
struct ConsoleEnumNames<BoostType> {
    // Same rule as above: "CargoSpeed" is the value 2. Inserting a name in the middle would shift
    // the values after it.
    static constexpr std::string_view names[] = {"Tap", "MineSpeed", "CargoSpeed", "Efficiency"};
};

namespace {

using nlohmann::json;

// Being noreturn lets OutpostAt end with this call and no return statement, and lets AsteroidAt go
// on knowing its pointer is set. Arguments "X.Y" and "no ship 9" give "call X.Y: no ship 9".
[[noreturn]] void Refuse(std::string_view call, const std::string& problem) {
    throw ConsoleError("call " + std::string(call) + ": " + problem);
}

// ---- Lookups by index, refused with the call's name when the field does not hold the index.

Asteroid* AsteroidAt(std::string_view call, int32_t index) {
    IAsteroidField* field = IAsteroidField::Find(*Scene::Active());
    // A scene without a field counts as a field of 0 asteroids, so it ends in the same refusal as
    // a bad index. Which indices exist is left to GetAsteroid: its null is what gets refused here.
    const int count = field ? field->AsteroidCount() : 0;
    Asteroid* a = field ? field->GetAsteroid(index) : nullptr;
    if (!a) Refuse(call, "no asteroid " + std::to_string(index) + " (the field has " + std::to_string(count) + ")");
    return a;
}

// Returns the field's own outpost, not a copy, so what a caller does to it changes the game. A
// scene without a GameManager is refused like a bad index, with a count of 0.
Outpost& OutpostAt(std::string_view call, int32_t index) {
    GameManager* game = Scene::Active()->Instance<GameManager>();
    if (Outpost* o = game ? game->GetOutpost(index) : nullptr) return *o;
    const int count = game ? game->GetOutpostCount() : 0;
    Refuse(call, "no outpost " + std::to_string(index) + " (the field has " + std::to_string(count) + ")");
}

// Returns the manager and not the ship, since the ShipManager methods take the index themselves;
// the index is only checked here.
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
    // name is captured by value because the lambda outlives this call, and a captured reference
    // would dangle. The manager is looked up again on each run. The lambda's parameters are the
    // ship and then A..., so names must list "ship" first and then one name for each of A.
    ops.RegisterFunction(name, [name, method](int32_t ship, A... a) -> R { return (ShipsFor(name, ship).*method)(ship, a...); },
                         std::move(names));
}
// A pointer to a const member function and one to a non-const member function are different types,
// so one template cannot match both. The two bodies must stay alike.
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
    // Callers give the names of the method's own parameters only, and "outpost" is put in front
    // here: {} becomes {"outpost"}. ShipOperation differs, as its callers write "ship" themselves.
    names.insert(names.begin(), "outpost");
    ops.RegisterFunction(name, [name, method](int32_t outpost, A... a) -> R { return (OutpostAt(name, outpost).*method)(a...); },
                         std::move(names));
}
// The counterpart for methods that are not const, for the same reason as with ShipOperation.
template <typename R, typename... A>
void OutpostOperation(OperationRegistry& ops, const std::string& name, R (Outpost::*method)(A...),
                      std::vector<std::string> names) {
    names.insert(names.begin(), "outpost");
    ops.RegisterFunction(name, [name, method](int32_t outpost, A... a) -> R { return (OutpostAt(name, outpost).*method)(a...); },
                         std::move(names));
}

// Sends each value through JsonReply::Number like the single numbers in the records; nlohmann
// would dump a raw NaN or infinity as null.
template <typename T, size_t N>
json Numbers(const std::array<T, N>& values) {
    json out = json::array();
    for (const T& v : values) out.push_back(JsonReply::Number(v));
    return out;
}

// The position is in world space, whatever the object's parent, and leaves out z.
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
    // An empty slot is written as an empty string and not skipped, so the place in the list stays
    // the slot number.
    for (const auto& slot : o.GetAugments()) augments.push_back(slot ? slot->SaveAugment() : std::string());
    return {{"index", o.index},
            {"asteroid", o.AsteroidIndex()},
            {"level", o.Level()},
            {"ships", o.miningShips},
            {"augments", augments},
            {"cargo", Numbers(o.cargo.GetLoad())},
            {"capacity", JsonReply::Number(o.cargo.maxCapacity)}};
}

// Does not check the index; the caller must keep it from 0 to below TotalShips(), as the "ships"
// section's loop does.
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
    RegisterGameManager(operations, snapshots);
    RegisterOutposts(operations, snapshots);
    RegisterFleet(operations, snapshots);
    AdvertBindings::Register(operations, snapshots);
    RegisterCamera(operations, snapshots);
    RecordsBindings::Register(operations, snapshots);
    ResearchBindings::Register(operations, snapshots);
    ShipSelectionBindings::Register(operations, snapshots);
    RewardsCalendarBindings::Register(operations, snapshots);
    VIPBindings::Register(operations, snapshots);
    AugmentBindings::Register(operations, snapshots);
    ShopBindings::Register(operations, snapshots);
    BurstBindings::Register(operations, snapshots);
    ExpeditionBindings::Register(operations, snapshots);
    BoostsBindings::Register(operations, snapshots);
    TutorialBindings::Register(operations, snapshots);
    TutorialViewBindings::Register(operations, snapshots);
    NotificationBindings::Register(operations, snapshots);
    OptionsBindings::Register(operations, snapshots);
    StatisticsBindings::Register(operations, snapshots);
}

// "save": whether the game has loaded, when the player last left (saved form), whether saving is
// refused or last failed, the file the game was loaded from (a backup after a recovery; empty for
// a new game) and the autosave interval.
void GameBindings::RegisterSave(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    operations.RegisterMethod("SaveManager.Save", &SaveManager::Save, {});
    // The return type is spelled out because the lambda returns nullptr in one place and a braced
    // list in another, from which no common type can be deduced. The same holds for the other
    // sections.
    snapshots.Add("save", []() -> json {
        SaveManager* saves = Scene::Active()->Instance<SaveManager>();
        if (!saves) return nullptr;
        return {{"gameStarted", saves->gameStarted},
                {"timeLeft", SaveManager::SaveDateTime(saves->timeLeft)},
                {"saveRefused", saves->saveRefused()},
                {"lastSaveFailed", saves->lastSaveFailed()},
                {"loadedFrom", saves->loadedFrom()},
                {"autosaveSeconds", saves->autosave().interval()}};
    });
}

// Top-level "gold", "gems", "goldEver", "goldThisRound".
void GameBindings::RegisterCurrency(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    using C = CurrencyController;
    operations.RegisterMethod("CurrencyController.AddCurrency", &C::AddCurrency, {"amount", "type", "visually"});
    operations.RegisterMethod("CurrencyController.GetCurrency", &C::GetCurrency, {"type"});
    operations.RegisterMethod("CurrencyController.EnsureGold", &C::EnsureGold, {"gold"});
    operations.RegisterMethod("CurrencyController.WorkOutResetReward", &C::WorkOutResetReward, {});
    // These three go through RegisterFunction, not RegisterMethod, because they need no
    // CurrencyController to be called on.
    operations.RegisterFunction("CurrencyController.CurrencyToString", &C::CurrencyToString, {"value"});
    operations.RegisterFunction("CurrencyController.GetScientificFormat", &C::GetScientificFormat, {"value"});
    operations.RegisterFunction("CurrencyController.FormatToString", &C::FormatToString, {"value"});
    snapshots.AddFields("currency", []() -> json {
        const C* c = Scene::Active()->Instance<C>();
        // An empty object, not null: these fields go in at the top level, so without a controller
        // the four are simply absent.
        if (!c) return json::object();
        return {{"gold", JsonReply::Number(c->totalGold)},
                {"gems", JsonReply::Number(c->totalDiamonds)},
                {"goldEver", JsonReply::Number(c->totalGoldEver)},
                {"goldThisRound", JsonReply::Number(c->totalGoldThisRound)}};
    });
}

// "station" {target, heat}; "asteroids" [...].
void GameBindings::RegisterField(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    operations.RegisterFunction("Asteroid.GetEfficiencyManifest", &Asteroid::GetEfficiencyManifest, {"efficiency"});
    operations.RegisterFunction(
        "MiningStation.SetTarget",
        [](int32_t asteroid) {
            const char* call = "MiningStation.SetTarget";
            MiningStation& station = OperationRegistry::InstanceFor<MiningStation>(call);
            // Called for its refusal alone, since SetTarget takes the index. Only -1 gets past it:
            // -2 is looked up like other indices.
            if (asteroid != -1) AsteroidAt(call, asteroid);  // -1 parks the station nowhere
            station.SetTarget(asteroid);
        },
        {"asteroid"});
    operations.RegisterMethod("MiningStation.Tap", &MiningStation::Tap, {});

    snapshots.Add("station", []() -> json {
        const MiningStation* s = Scene::Active()->Instance<MiningStation>();
        if (!s) return nullptr;
        return {{"target", s->CurrentTarget()}, {"heat", JsonReply::Number(s->currentPercentage)}};
    });
    snapshots.Add("asteroids", []() -> json {
        json list = json::array();
        IAsteroidField* field = IAsteroidField::Find(*Scene::Active());
        // Without a field the condition is false at once and the list stays empty. Null entries
        // are skipped, so an asteroid's place in the list can differ from its number; readers
        // should go by "index".
        for (int i = 0; field && i < field->AsteroidCount(); ++i)
            if (const Asteroid* a = field->GetAsteroid(i)) list.push_back(AsteroidRecord(*a));
        return list;
    });
}

// Top-level "gps" and "incomeMultiplier"; the field manager's building, scanning, economy, boosts and
// settings, and the scanner's hurry.
void GameBindings::RegisterGameManager(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    using G = GameManager;
    operations.RegisterFunction(
        "GameManager.BuildOutpost",
        [](int32_t asteroid) {
            const char* call = "GameManager.BuildOutpost";
            G& game = OperationRegistry::InstanceFor<G>(call);
            // The returned pointer is dropped: the call is here to refuse a bad index before
            // BuildOutpost sees it.
            AsteroidAt(call, asteroid);
            game.BuildOutpost(asteroid);
        },
        {"asteroid"});
    operations.RegisterFunction(
        "GameManager.ScanAsteroid",
        [](int32_t asteroid) {
            const char* call = "GameManager.ScanAsteroid";
            // AsteroidAt either returns an asteroid or throws, so ScanAsteroid is not handed a
            // null pointer.
            OperationRegistry::InstanceFor<G>(call).ScanAsteroid(AsteroidAt(call, asteroid));
        },
        {"asteroid"});
    operations.RegisterMethod("GameManager.GetTotalGPS", &G::GetTotalGPS, {});
    operations.RegisterFunction("GameManager.OutpostCost", &G::OutpostCost, {"index", "level"});
    operations.RegisterMethod("GameManager.NextOutpostCost", &G::NextOutpostCost, {});
    operations.RegisterMethod("GameManager.GetGoldEarned", &G::GetGoldEarned, {"seconds"});
    operations.RegisterMethod("GameManager.AddHoursOfGold", &G::AddHoursOfGold, {"hours"});
    operations.RegisterMethod("GameManager.EnableBoost", &G::EnableBoost, {"type", "magnitude"});
    operations.RegisterMethod("GameManager.DisableBoost", &G::DisableBoost, {"type"});
    operations.RegisterFunction(
        "GameManager.SetQuality",
        [](float quality) {
            // A number word may be NaN or Infinity, so the argument can get this far without being
            // finite.
            const char* call = "GameManager.SetQuality";
            G& game = OperationRegistry::InstanceFor<G>(call);
            // The quality slider gives 0..2; a non-finite value has no whole level to cut to.
            if (!std::isfinite(quality)) Refuse(call, "argument 1 (quality): must be a finite number");
            game.SetQuality(quality);
        },
        {"quality"});
    operations.RegisterMethod("ScannerSweep.Hurry", &ScannerSweep::Hurry, {});

    snapshots.AddFields("economy", []() -> json {
        const G* game = Scene::Active()->Instance<G>();
        // Without a GameManager gps is 0, so both fields are present in either case, unlike the
        // currency ones. The multiplier is read from the scene and does not depend on the manager.
        return {{"gps", JsonReply::Number(game ? game->GetTotalGPS() : 0.0)},
                {"incomeMultiplier", JsonReply::Number(FieldMultipliers::Of(*Scene::Active()).IncomeMultiplier())}};
    });
}

// "outposts" [...]; operations on the outpost with the index given first.
void GameBindings::RegisterOutposts(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    OutpostOperation(operations, "Outpost.Upgrade", &Outpost::Upgrade, {});
    OutpostOperation(operations, "Outpost.GetUpgradeCost", &Outpost::GetUpgradeCost, {});
    OutpostOperation(operations, "Outpost.GetTotalGoldPerSecond", &Outpost::GetTotalGoldPerSecond, {});
    snapshots.Add("outposts", []() -> json {
        json list = json::array();
        const GameManager* game = Scene::Active()->Instance<GameManager>();
        // Dereferences each result directly, so it relies on GetOutpost giving an outpost for
        // every index below GetOutpostCount(). No entry is skipped.
        for (int i = 0; game && i < game->GetOutpostCount(); ++i) list.push_back(OutpostRecord(*game->GetOutpost(i)));
        return list;
    });
}

// "ships" [...]; the catalogue's stats, prices and changes, and the upgrades screen's picking.
void GameBindings::RegisterFleet(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    using S = ShipManager;
    ShipOperation(operations, "ShipManager.Purchase", &S::Purchase, {"ship"});
    ShipOperation(operations, "ShipManager.UpgradeBy", &S::UpgradeBy, {"ship", "levels"});
    ShipOperation(operations, "ShipManager.UpgradeTo", &S::UpgradeTo, {"ship", "level"});
    // The method is overloaded on (int) and (int, int32_t), so its bare address would be
    // ambiguous; the cast picks the form with the ship alone. The two forms need two console
    // names, hence the AtLevel entries further down.
    ShipOperation(operations, "ShipManager.GetMiningSpeed", static_cast<double (S::*)(int) const>(&S::GetMiningSpeed), {"ship"});
    ShipOperation(operations, "ShipManager.GetFlySpeed", static_cast<double (S::*)(int) const>(&S::GetFlySpeed), {"ship"});
    ShipOperation(operations, "ShipManager.GetCapacity", static_cast<double (S::*)(int) const>(&S::GetCapacity), {"ship"});
    // The same stats at a level of the caller's choice (an upgrade's preview).
    ShipOperation(operations, "ShipManager.GetMiningSpeedAtLevel",
                  static_cast<double (S::*)(int, int32_t) const>(&S::GetMiningSpeed), {"ship", "level"});
    ShipOperation(operations, "ShipManager.GetFlySpeedAtLevel",
                  static_cast<double (S::*)(int, int32_t) const>(&S::GetFlySpeed), {"ship", "level"});
    ShipOperation(operations, "ShipManager.GetCapacityAtLevel",
                  static_cast<double (S::*)(int, int32_t) const>(&S::GetCapacity), {"ship", "level"});
    // Bound in its two-argument form only, so the name carries no AtLevel although a level must be
    // given.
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
    // This and GetNextBoundary take a level where the others take a ship, so they are bound
    // directly; ShipOperation would check the level as if it were a ship index.
    operations.RegisterMethod("ShipManager.GetBoundaries", &S::GetBoundaries, {"level"});
    operations.RegisterMethod("ShipManager.GetNextBoundary", &S::GetNextBoundary, {"level"});
    operations.RegisterMethod("ShipManager.SelectNone", &S::SelectNone, {});
    operations.RegisterFunction(
        "ShipManager.SetTarget",
        [](int32_t outpost, int32_t slot) {
            const char* call = "ShipManager.SetTarget";
            S& ships = OperationRegistry::InstanceFor<S>(call);
            Outpost& target = OutpostAt(call, outpost);
            // The slot is checked after the outpost, so a call that is wrong in both is refused
            // for the outpost. The upper bound is exclusive: kShipSlots itself is already too
            // large.
            if (slot < 0 || slot >= Outpost::kShipSlots)
                Refuse(call, "argument 2 (slot): must be from 0 to " + std::to_string(Outpost::kShipSlots - 1) +
                                 ", got " + std::to_string(slot));
            // Takes the address of the field's own outpost, which OutpostAt returned by reference.
            ships.SetTarget(&target, slot);
        },
        {"outpost", "slot"});

    snapshots.Add("ships", []() -> json {
        json list = json::array();
        const S* ships = Scene::Active()->Instance<S>();
        // No ship is skipped, so here the place in the list and "index" agree.
        for (int i = 0; ships && i < ships->TotalShips(); ++i) list.push_back(ShipRecord(*ships, i));
        return list;
    });
}

// "camera": the view ("System", "Transitioning", "Galaxy"), the size, the centre and the zoom bar's
// level. The operations are the camera's buttons and keys; a size that is not a finite number is
// refused, since no button could ask for one.
void GameBindings::RegisterCamera(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    using B = BasicCameraController;
    operations.RegisterMethod("BasicCameraController.PressZoom", &B::PressZoom, {"zoomIn"});
    operations.RegisterMethod("BasicCameraController.ZoomOutToGalaxyView", &B::ZoomOutToGalaxyView, {});
    operations.RegisterMethod("BasicCameraController.ZoomInToSystemView", &B::ZoomInToSystemView, {});
    operations.RegisterFunction(
        "BasicCameraController.SetZoom",
        [](float size) {
            const char* call = "BasicCameraController.SetZoom";
            // Comes before the lookup, so a size that is not finite is refused whether or not the
            // scene has a camera. SetQuality does it the other way round.
            if (!std::isfinite(size)) Refuse(call, "argument 1 (size): must be a finite number");
            OperationRegistry::InstanceFor<B>(call).SetZoom(size);
        },
        {"size"});
    snapshots.Add("camera", []() -> json {
        const B* camera = Scene::Active()->Instance<B>();
        if (!camera) return nullptr;
        // Indexed below by the integer value of currentView, so the names must follow the enum's
        // order, and a new view needs its name here or the index would run past the end.
        static constexpr const char* kViews[] = {"System", "Transitioning", "Galaxy"};
        const Vec3 p = camera->Position();
        return {{"view", kViews[int(camera->currentView)]},
                {"size", JsonReply::Number(camera->Size())},
                {"position", {JsonReply::Number(p.x), JsonReply::Number(p.y)}},
                {"zoomLevel", JsonReply::Number(camera->currentZoomLevel)}};
    });
}

}  // namespace drift
