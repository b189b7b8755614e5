#pragma once
// The game's console operations and state sections, registered in one place so the console, the
// scenario runner and the benchmarks see the same set. Each subsystem adds its own here.
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class GameBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);

private:
    static void RegisterSave(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
