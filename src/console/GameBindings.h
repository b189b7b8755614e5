#pragma once
// The game's console operations and state sections, registered in one place so the console, the
// scenario runner and the benchmarks see the same set. Each subsystem adds its own here.
//
// Operations that take an index (asteroid, outpost, ship) refuse one the field or the catalogue does
// not hold with an error naming it, before the game sees it; the game's own silent no-ops (a purchase
// without the gold, a target while the station moves) stay silent and reply as usual.
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class GameBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);

private:
    static void RegisterSave(OperationRegistry& operations, SnapshotRegistry& snapshots);
    static void RegisterCurrency(OperationRegistry& operations, SnapshotRegistry& snapshots);
    static void RegisterField(OperationRegistry& operations, SnapshotRegistry& snapshots);
    static void RegisterGameManager(OperationRegistry& operations, SnapshotRegistry& snapshots);
    static void RegisterOutposts(OperationRegistry& operations, SnapshotRegistry& snapshots);
    static void RegisterFleet(OperationRegistry& operations, SnapshotRegistry& snapshots);
    static void RegisterCamera(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
