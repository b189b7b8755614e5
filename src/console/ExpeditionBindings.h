#pragma once
// The expedition engine's console operations and its "expeditions" state section: the alert, the
// running story and stage, the choices with their weights, the challenge's ships, target and chance,
// the last losses, salvage, outcome and rewards. Award, GetLosses and BuildRewards are left to Close
// and Deploy: called on their own they would pay, destroy or draw the offers a second time. Dice are
// given as "3,3,2", losses as "SHIP:COUNT,...".
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class ExpeditionBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
