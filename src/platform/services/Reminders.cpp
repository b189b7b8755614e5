/*
 * Keeps reminders in lists instead of showing them. Initialise finishes at once, or with
 * deferInitialise set holds its callback until CompleteInitialise.
 */
#include "platform/services/Reminders.h"

#include <utility>

namespace drift {

std::string_view PermissionName(ReminderPermission permission) {
    switch (permission) {
        case ReminderPermission::Undetermined: return "undetermined";
        case ReminderPermission::Enabled: return "enabled";
        case ReminderPermission::Disabled: return "disabled";
    }
    return "undetermined";
}

void RecordingReminders::Initialise(std::function<void()> done) {
    ++initialiseCalls;
    if (deferInitialise) {
        // A second deferred call replaces the callback still waiting.
        waiting_ = std::move(done);
        return;
    }
    initialised_ = true;
    if (done) done();
}

bool RecordingReminders::CompleteInitialise() {
    if (!waiting_) return false;
    auto done = std::move(waiting_);
    // Cleared before done runs, so done may call Initialise again without its new callback being
    // wiped.
    waiting_ = nullptr;
    initialised_ = true;
    done();
    return true;
}

void RecordingReminders::CancelAll() {
    ++cancels;
    pending.clear();
}

void RecordingReminders::Schedule(const Reminder& reminder) {
    pending.push_back(reminder);
    everScheduled.push_back(reminder);
}

}  // namespace drift
