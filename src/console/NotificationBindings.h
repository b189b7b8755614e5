#pragma once
// The console's reach into the message line, the badges and the reminders: every public operation
// of NotificationDisplay, IngameNotifications and NotificationController, and the "notifications"
// state section (the message line, every HUD badge, the reminders waiting with the service and
// those scheduled at the last pause, whether the service is up and what allows scheduling).
namespace drift {

class OperationRegistry;
class SnapshotRegistry;

class NotificationBindings {
public:
    static void Register(OperationRegistry& operations, SnapshotRegistry& snapshots);
};

}  // namespace drift
