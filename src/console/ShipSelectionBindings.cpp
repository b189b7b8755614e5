/*
 * Exposes the ship picker to the console. Some operations bind straight to its methods, while
 * those that take an outpost, slot or ship number go through lambdas that check the number first
 * and throw ConsoleError through Refuse. OutpostAt turns a number into an outpost for Open, and
 * OutpostIndex does the reverse for the state section. Both look the game up in the active scene
 * on each call, so nothing is cached between commands.
 */
#include "console/ShipSelectionBindings.h"

#include <string>

#include "console/ConsoleError.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "field/GameManager.h"
#include "field/Outpost.h"
#include "fleet/ShipManager.h"
#include "panels/ShipSelection.h"

namespace drift {

namespace {

using nlohmann::json;
using P = ShipSelection;

[[noreturn]] void Refuse(std::string_view call, const std::string& problem) {
    throw ConsoleError("call " + std::string(call) + ": " + problem);
}

// A missing GameManager and an unknown index end in the same refusal, the first reporting a field
// of 0 outposts. Refuse is noreturn, which is why no return follows it.
Outpost* OutpostAt(std::string_view call, int32_t index) {
    GameManager* game = Scene::Active()->Instance<GameManager>();
    if (Outpost* o = game ? game->GetOutpost(index) : nullptr) return o;
    const int count = game ? game->GetOutpostCount() : 0;
    Refuse(call, "no outpost " + std::to_string(index) + " (the field has " + std::to_string(count) + ")");
}

// Searches by pointer identity. The result is -1 for a null outpost, a missing game or an outpost
// the game does not list.
int OutpostIndex(const Outpost* outpost) {
    GameManager* game = Scene::Active()->Instance<GameManager>();
    for (int i = 0; outpost && game && i < game->GetOutpostCount(); ++i)
        if (game->GetOutpost(i) == outpost) return i;
    return -1;
}

}  // namespace

void ShipSelectionBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    operations.RegisterFunction(
        "ShipSelection.Open",
        [](int32_t outpost, int32_t slot) {
            const char* call = "ShipSelection.Open";
            P& picker = OperationRegistry::InstanceFor<P>(call);
            Outpost* target = OutpostAt(call, outpost);
            // Slots count from 0, so the highest one accepted is kShipSlots - 1. The message says
            // argument 2 because the outpost comes first.
            if (slot < 0 || slot >= Outpost::kShipSlots)
                Refuse(call, "argument 2 (slot): must be from 0 to " + std::to_string(Outpost::kShipSlots - 1) + ", got " +
                                 std::to_string(slot));
            picker.Open(true, target, slot);
        },
        {"outpost", "slot"});
    operations.RegisterMethod("ShipSelection.OpenFromElsewhere", &P::OpenFromElsewhere, {});
    operations.RegisterMethod("ShipSelection.OpenFromOutpost", &P::OpenFromOutpost, {});
    operations.RegisterMethod("ShipSelection.Setup", &P::Setup, {});
    operations.RegisterMethod("ShipSelection.RefreshSlots", &P::RefreshSlots, {});
    operations.RegisterFunction(
        "ShipSelection.SelectShip",
        [](int32_t ship) {
            const char* call = "ShipSelection.SelectShip";
            P& picker = OperationRegistry::InstanceFor<P>(call);
            ShipManager& ships = OperationRegistry::InstanceFor<ShipManager>(call);
            if (!ships.IsValid(ship))
                Refuse(call, "no ship " + std::to_string(ship) + " (the catalogue has " + std::to_string(ships.TotalShips()) + ")");
            picker.SelectShip(ship);
        },
        {"ship"});
    operations.RegisterMethod("ShipSelection.BuyShip", &P::BuyShip, {});
    operations.RegisterMethod("ShipSelection.ChooseShip", &P::ChooseShip, {});
    operations.RegisterMethod("ShipSelection.CanEquip", &P::CanEquip, {});

    snapshots.Add("picker", []() -> json {
        // With no picker in the scene the section is null, not an object filled with defaults.
        const P* picker = Scene::Active()->Instance<P>();
        if (!picker) return nullptr;
        return {{"open", picker->IsOpen()},
                {"fromOutpost", picker->fromOutpost},
                {"outpost", OutpostIndex(picker->selectedOutpost)},
                {"slot", picker->selectedIndex},
                {"selectedShip", picker->selectedShip},
                {"canEquip", picker->CanEquip()}};
    });
}

}  // namespace drift
