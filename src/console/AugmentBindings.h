#pragma once
// The augment stock's, the augment window's and the lucky boxes' console operations and the
// "augments" and "boxes" state sections. Effects and tiers are given by name (MineSpeed ...
// Efficiency, Common ... Legendary) or number; anything else is refused, naming it.
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class AugmentBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
