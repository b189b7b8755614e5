#pragma once
// The research manager's console operations and its "research" state section. Operations that take
// a research index refuse one the list does not hold, naming it.
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class ResearchBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
