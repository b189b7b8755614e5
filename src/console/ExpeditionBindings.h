#pragma once
// The expedition engine's console operations and its "expeditions" state section: the alert, the
// running story and stage, the choices with their weights, the challenge's ships, target and chance,
// the last losses, salvage, outcome and rewards. Award, GetLosses and the tile builders are left to
// Close and Deploy: called on their own they would pay or destroy a second time.
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class ExpeditionBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
