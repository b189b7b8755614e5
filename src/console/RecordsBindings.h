#pragma once
// The console's reach into the statistics and achievements: every public operation of StatTracker
// and AchievementController, the Achievement lookups by achievement id, and the "records" state
// section. A statistic or achievement the game does not keep is refused with an error naming it; a
// claim the game declines (tier not earned, last tier claimed) replies false and changes nothing.
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class RecordsBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
