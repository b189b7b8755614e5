#pragma once
// Reminders as freedesktop desktop notifications (libnotify), shown at their time by a worker thread
// while the game runs, minimised or not. Start-up asks the session's notification daemon for its
// name off the main thread; without one the permission reads Disabled and Problem says why (the
// game logs it once). What still waits when this goes away is dropped: nothing shows after the game
// has closed. libnotify is opened by that worker (not linked): without it the permission reads Disabled
// and Problem says "libnotify could not start" with the loader's reason. Where no session bus can be
// reached at all (no address, no $XDG_RUNTIME_DIR/bus, no X display to find one through), libnotify is
// not opened: no daemon could answer, and the permission reads Disabled for that reason.
#include <memory>
#include <string>

#include "platform/services/Reminders.h"

namespace drift {

class DesktopReminders : public IReminderService {
public:
    static constexpr const char* kLibrary = "libnotify.so.4";

    explicit DesktopReminders(std::string library = kLibrary);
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

    // Whether this process's environment names a session bus libnotify could reach.
    static bool SessionBusReachable();

    struct State;

private:
    std::shared_ptr<State> state_;
    std::string library_;
};

}  // namespace drift
