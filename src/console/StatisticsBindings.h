#pragma once
// The console's reach into the statistics screen and the gold per second history: opening and
// closing the screen, taking or adding a sample, and the "statistics" state section (every
// statistic, the screen's texts as shown, the history and the plot's axis).
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class StatisticsBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
