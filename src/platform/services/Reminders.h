#pragma once
// The local-reminder service: reminders handed to the system to show some seconds from now while the
// game is in the background. Initialise once; until its done callback has run nothing may be asked of
// it but HasInitialised. RecordingReminders is the headless one: it keeps what was asked, for tests
// and the console's state.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace drift {

enum class ReminderPermission { Undetermined, Enabled, Disabled };

struct Reminder {
    int32_t id = 0;
    std::string title;
    std::string message;
    int32_t seconds = 0;  // from the moment it was scheduled
    bool operator==(const Reminder&) const = default;
};

class IReminderService {
public:
    virtual ~IReminderService() = default;
    virtual bool HasInitialised() const = 0;
    // done runs once when the service is up, possibly later and on another thread.
    virtual void Initialise(std::function<void()> done) = 0;
    virtual void CancelAll() = 0;
    virtual ReminderPermission Permission() const = 0;
    virtual void Schedule(const Reminder& reminder) = 0;
    // The reminders scheduled that have not shown yet, in the order they were scheduled.
    virtual std::vector<Reminder> Pending() const = 0;
    // Why reminders cannot show on this machine; empty when they can.
    virtual std::string Problem() const { return ""; }
};

std::string_view PermissionName(ReminderPermission permission);

class RecordingReminders : public IReminderService {
public:
    bool HasInitialised() const override { return initialised_; }
    void Initialise(std::function<void()> done) override;
    void CancelAll() override;
    ReminderPermission Permission() const override { return permission; }
    void Schedule(const Reminder& reminder) override;
    std::vector<Reminder> Pending() const override { return pending; }
    // Finishes a deferred initialisation; false when none waits.
    bool CompleteInitialise();

    ReminderPermission permission = ReminderPermission::Enabled;
    bool deferInitialise = false;
    int initialiseCalls = 0;
    int cancels = 0;
    std::vector<Reminder> pending;
    std::vector<Reminder> everScheduled;  // every reminder ever scheduled, cancelled ones included

private:
    bool initialised_ = false;
    std::function<void()> waiting_;
};

}  // namespace drift
