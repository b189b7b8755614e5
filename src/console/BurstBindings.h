#pragma once
// The reward bursts' console operations and their state sections: "bursts" (what is in the air, the
// unpaid amounts by currency, the picture pool) and "goldCounter" (the gold counter's roll).
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class BurstBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
