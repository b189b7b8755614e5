#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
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

// Without libnotify the service still comes up: reminders are refused with the reason, and what is
// scheduled is dropped at its time, never shown.
TEST(DesktopReminders, WithoutLibnotifyComesUpDisabledSayingWhy) {
    // A bus address (never connected to: the library is missing) so that the library is asked for.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/drift-test-bus", 1);
    DesktopReminders reminders("libdrift-no-such-notify.so.4");
    std::atomic<int> called{0};
    reminders.Initialise([&] { ++called; });
    ASSERT_TRUE(WaitFor([&] { return reminders.HasInitialised(); }, std::chrono::seconds(10)));
    EXPECT_EQ(called.load(), 1);
    EXPECT_EQ(reminders.Permission(), ReminderPermission::Disabled);
    EXPECT_EQ(reminders.Problem().rfind("libnotify could not start (", 0), 0u) << reminders.Problem();
    EXPECT_NE(reminders.Problem().find("libdrift-no-such-notify.so.4"), std::string::npos) << reminders.Problem();
    reminders.Schedule({1, "Now", "at once", 0});
    EXPECT_TRUE(WaitFor([&] { return reminders.Pending().empty(); }, std::chrono::seconds(10)));
}

bool Mapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(library) != std::string::npos) return true;
    return false;
}

// With no session bus named anywhere no daemon could answer: the service says so without opening
// libnotify (each test runs in its own process, so nothing else has mapped it).
TEST(DesktopReminders, WithoutASessionBusComesUpDisabledWithoutOpeningLibnotify) {
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("DISPLAY");
    setenv("XDG_RUNTIME_DIR", "/nonexistent/drift-test-runtime", 1);
    EXPECT_FALSE(DesktopReminders::SessionBusReachable());
    DesktopReminders reminders;
    reminders.Initialise({});
    ASSERT_TRUE(WaitFor([&] { return reminders.HasInitialised(); }, std::chrono::seconds(10)));
    EXPECT_EQ(reminders.Permission(), ReminderPermission::Disabled);
    EXPECT_EQ(reminders.Problem(), "no notification daemon answers on the session bus");
    EXPECT_FALSE(Mapped("libnotify"));

    setenv("DISPLAY", ":99", 1);  // a bus may be found through the X display
    EXPECT_TRUE(DesktopReminders::SessionBusReachable());
}

}  // namespace
}  // namespace drift
