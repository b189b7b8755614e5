#pragma once
// The ship picker's console operations and its "picker" state section. An outpost, slot or ship
// the game does not hold is refused, naming it.
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class ShipSelectionBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
