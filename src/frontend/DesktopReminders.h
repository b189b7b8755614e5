#pragma once
// Reminders as freedesktop desktop notifications (libnotify), shown at their time by a worker thread
// while the game runs, minimised or not. Start-up asks the session's notification daemon for its
// name off the main thread; without one the permission reads Disabled and Problem says why (the
// game logs it once). What still waits when this goes away is dropped: nothing shows after the game
// has closed.
#include <memory>

#include "platform/services/Reminders.h"

namespace drift {

class DesktopReminders : public IReminderService {
public:
    DesktopReminders();
    ~DesktopReminders() override;
    DesktopReminders(const DesktopReminders&) = delete;
    DesktopReminders& operator=(const DesktopReminders&) = delete;

    bool HasInitialised() const override;
    void Initialise(std::function<void()> done) override;
    void CancelAll() override;
    ReminderPermission Permission() const override;
    void Schedule(const Reminder& reminder) override;
    std::vector<Reminder> Pending() const override;
    std::string Problem() const override;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace drift
