#pragma once
// The UFO boost's and the double-income bonus's console operations and their "boosts" state section
// (the UFO, the drawn and the running boost, the bonus, and the multipliers they set).
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class BoostsBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
