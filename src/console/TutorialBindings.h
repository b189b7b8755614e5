#pragma once
// The console's reach into the tutorial: every public operation of TutorialManager and the feature
// name queries, and the "tutorial" state section (the stage, its trigger and count, whether the
// tutorial is over, the interface groups showing).
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class TutorialBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
