#pragma once
// The console's reach into VIP levels and offline earnings: every public operation of VIPManager,
// the VIP templates (by template index) and TimeSinceAwayHandler; the "vip" state section (points,
// the badge, each category's level, value, cost and texts) and the "offline" section (the gold on
// offer, what a save keeps for the next start, whether the dialog waits or shows and was doubled).
// Time away comes from `away S` and `restart S`, as the save frame measures it.
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class VIPBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
