#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "frontend/DesktopReminders.h"

namespace drift {
namespace {

bool WaitFor(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Comes up on any machine: with a notification daemon it allows reminders, without one it says why
// and refuses them; either way the queue waits, cancels, and is let go at the end without hanging.
TEST(DesktopReminders, ComesUpWithOrWithoutADaemonAndKeepsItsQueue) {
    DesktopReminders reminders;
    std::atomic<int> called{0};
    reminders.Initialise([&] { ++called; });
    reminders.Initialise([&] { ++called; });  // a second start is ignored
    ASSERT_TRUE(WaitFor([&] { return reminders.HasInitialised(); }, std::chrono::seconds(40)));
    EXPECT_EQ(called.load(), 1);
    if (reminders.Permission() == ReminderPermission::Enabled) EXPECT_EQ(reminders.Problem(), "");
    else {
        EXPECT_EQ(reminders.Permission(), ReminderPermission::Disabled);
        EXPECT_NE(reminders.Problem(), "");
    }

    reminders.Schedule({1, "Later", "in an hour", 3600});
    reminders.Schedule({2, "Much later", "in a day", 86400});
    ASSERT_EQ(reminders.Pending().size(), 2u);
    EXPECT_EQ(reminders.Pending()[1].title, "Much later");
    reminders.CancelAll();
    EXPECT_TRUE(reminders.Pending().empty());

    // Due at once: taken off the queue at its time (not tried where a daemon would show it on the
    // desktop of whoever runs the tests).
    if (reminders.Permission() == ReminderPermission::Disabled) {
        reminders.Schedule({3, "Now & <b>then</b>", "a <tag> & more", 0});
        EXPECT_TRUE(WaitFor([&] { return reminders.Pending().empty(); }, std::chrono::seconds(10)));
    }
    reminders.Schedule({4, "Dropped", "at the close", 3600});
}

}  // namespace
}  // namespace drift
