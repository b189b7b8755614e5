/*
 * Checks when reminders are handed to the system service and when they are taken back. The
 * Reminders rig builds a scene with a controller holding two fixed entries and a feature that can
 * add more, then steps one frame so that start-up has run. Pausing the scene compiles and
 * schedules the list, resuming or quitting empties it, and a recording service keeps what is
 * pending for the tests to read. Nothing can be scheduled before the service has finished
 * initialising, which the rig can hold back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/INotify.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "scene/MainScene.h"
#include "ui/NotificationController.h"

namespace drift {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

Notification Many(std::string title, std::vector<std::string> messages, int32_t seconds) {
    Notification n;
    n.title = std::move(title);
    n.allMessages = std::move(messages);
    n.seconds = seconds;
    return n;
}

// A feature that adds reminders of its own.
class ExtraReminders : public Component, public INotify {
public:
    // Read when the list is compiled, so a test may fill it after the scene has started.
    std::vector<Notification> extra;
    void CompileNotifications(std::vector<Notification>& list) override {
        list.insert(list.end(), extra.begin(), extra.end());
    }
};

struct Reminders {
    Scene scene;
    NotificationController* controller = nullptr;
    ExtraReminders* feature = nullptr;
    // Declared after scene because members are initialised in this order and the reference is
    // taken from the scene's services.
    RecordingReminders& service;

    explicit Reminders(bool deferInitialise = false) : service(*scene.services().recordingReminders()) {
        // Has to be set before the scene starts, since start-up already calls the service's
        // initialise; set later, it would come too late to hold the call back.
        service.deferInitialise = deferInitialise;
        scene.Build([&] {
            controller = scene.CreateObject("Notifications")->AddComponent<NotificationController>();
            controller->notifications = {
                Notification("Holds full", "Come back for your gold", 3600),
                Many("Debris", {"Debris drifts by", "Something glints", "Tap the wreck"}, 7200),
            };
            feature = scene.CreateObject("Feature")->AddComponent<ExtraReminders>();
        });
        scene.Step(kFrame);
    }
    // Pauses the scene rather than calling the controller, so the tests also cover that the
    // controller hears of it.
    void Pause() { scene.SetPaused(true); }
    void Resume() { scene.SetPaused(false); }
};

// Which pauses schedule: the player's option (absent reads as 2), the system's permission, the
// service being up, and the scene's own switch. Resume cancels in every case once the service is up.
TEST(NotificationController, SchedulesAtPauseOnlyWhenEverythingAllows) {
    struct Case {
        const char* name;
        std::optional<int> preference;  // none: never set
        ReminderPermission permission;
        bool serviceUp;
        bool enabled;
        size_t scheduled;
    };
    const Case cases[] = {
        {"never touched the option", std::nullopt, ReminderPermission::Enabled, true, true, 2},
        {"option on", 1, ReminderPermission::Enabled, true, true, 2},
        {"permission not asked yet", 1, ReminderPermission::Undetermined, true, true, 2},
        {"option off", 0, ReminderPermission::Enabled, true, true, 0},
        {"option off, negative", -1, ReminderPermission::Enabled, true, true, 0},
        {"system refuses", std::nullopt, ReminderPermission::Disabled, true, true, 0},
        {"service not up yet", std::nullopt, ReminderPermission::Enabled, false, true, 0},
        {"switched off in the scene", std::nullopt, ReminderPermission::Enabled, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The constructor takes the opposite sense: serviceUp false means initialisation is
        // deferred and, as CompleteInitialise is not called here, stays so for the whole case.
        Reminders f(!c.serviceUp);
        // Preference, permission and switch are set after start-up, so the cases also need the
        // controller to look at them at the pause and not keep values from its start.
        if (c.preference) f.scene.services().prefs->SetInt("notificationsEnabled", *c.preference);
        f.service.permission = c.permission;
        f.controller->notificationsEnabled = c.enabled;
        // Start-up may have cancelled already, so the cases compare the difference: a case that
        // schedules adds 2, one refused with the service up adds 1.
        const int cancelsBefore = f.service.cancels;
        f.Pause();
        EXPECT_EQ(f.service.pending.size(), c.scheduled);
        // A refusal leaves a reason behind and a successful schedule leaves none.
        EXPECT_EQ(f.controller->lastRefusal().empty(), c.scheduled > 0);
        f.Resume();
        EXPECT_TRUE(f.service.pending.empty());
        // A schedule cancels first, a resume cancels again; a service never up is never touched.
        const int expectedCancels = !c.serviceUp ? 0 : (c.scheduled ? 2 : 1);
        EXPECT_EQ(f.service.cancels - cancelsBefore, expectedCancels);
    }
}

TEST(NotificationController, StartCancelsOnceTheServiceIsUpAndLogsReady) {
    Reminders f(true);
    EXPECT_FALSE(f.controller->notificationsReady);
    EXPECT_EQ(f.service.initialiseCalls, 1);
    // Placed while the service is still coming up, so its disappearance below shows that start-up
    // cancels once the service is ready.
    f.service.pending.push_back({1, "left over", "from the last run", 60});
    f.service.CompleteInitialise();
    EXPECT_FALSE(f.controller->notificationsReady);  // the callback only sets a flag
    f.scene.Step(kFrame);
    EXPECT_TRUE(f.controller->notificationsReady);
    EXPECT_TRUE(f.service.pending.empty());
    EXPECT_TRUE(f.scene.log().Contains("Notifications Ready"));
    ASSERT_EQ(f.controller->notificationSetters.size(), 1u);
    EXPECT_EQ(f.controller->notificationSetters[0], f.feature);
    f.Pause();
    EXPECT_EQ(f.service.pending.size(), 2u);
}

// Each entry is scheduled with its title and delay, one of its own messages and an id in
// [0, 2147483646]; every pause draws fresh ids, and over many pauses every message comes up.
TEST(NotificationController, EachPauseDrawsFreshIdsAndMessages) {
    Reminders f;
    std::set<int32_t> ids;
    std::set<std::string> debrisMessages;
    for (int pause = 0; pause < 40; ++pause) {
        f.Pause();
        // Exactly two again at each pause also shows that the resume before it left nothing
        // behind.
        ASSERT_EQ(f.service.pending.size(), 2u);
        const Reminder& holds = f.service.pending[0];
        const Reminder& debris = f.service.pending[1];
        EXPECT_EQ(holds.title, "Holds full");
        EXPECT_EQ(holds.message, "Come back for your gold");
        EXPECT_EQ(holds.seconds, 3600);
        EXPECT_EQ(debris.title, "Debris");
        EXPECT_EQ(debris.seconds, 7200);
        for (const Reminder& r : f.service.pending) {
            EXPECT_GE(r.id, 0);
            EXPECT_LE(r.id, NotificationController::kLargestId);
            ids.insert(r.id);
        }
        debrisMessages.insert(debris.message);
        f.Resume();
    }
    EXPECT_GT(ids.size(), 70u);  // 80 draws from two billion
    // With three equally likely messages, the chance that 40 pauses miss one is about 3 *
    // (2/3)^40, roughly 3 in ten million.
    EXPECT_EQ(debrisMessages, (std::set<std::string>{"Debris drifts by", "Something glints", "Tap the wreck"}));
}

TEST(NotificationController, FeaturesAddTheirOwnRemindersAfterTheFixedOnes) {
    Reminders f;
    f.feature->extra = {Notification("Research done", "Your lab has news", 900),
                        Many("Nothing to say", {}, 60)};  // no message: skipped
    f.Pause();
    // The two fixed entries take positions 0 and 1, so the feature's one usable reminder is at 2;
    // the entry without messages takes no place.
    ASSERT_EQ(f.service.pending.size(), 3u);
    EXPECT_EQ(f.service.pending[2].title, "Research done");
    EXPECT_EQ(f.service.pending[2].seconds, 900);
    EXPECT_TRUE(f.scene.log().Contains("Setting 1 notifications"));
}

// Closing the game while reminders wait drops them: they could only show while it runs.
TEST(NotificationController, ClosingDropsTheWaitingRemindersAndSaysSo) {
    Reminders f;
    f.Pause();
    ASSERT_EQ(f.service.pending.size(), 2u);
    f.scene.Quit();
    EXPECT_TRUE(f.service.pending.empty());
    EXPECT_TRUE(f.scene.log().Contains("2 scheduled reminders dropped"));

    // Never paused, so nothing waits and closing has nothing to report.
    Reminders quiet;
    quiet.scene.Quit();
    EXPECT_FALSE(quiet.scene.log().Contains("reminders dropped"));
}

// The whole way: the main scene schedules the reminders of data/notifications.json at pause.
TEST(NotificationController, TheMainSceneSchedulesTheGamesReminders) {
    Scene scene;
    BuildMainScene(scene);
    scene.Step(kFrame);
    RecordingReminders& service = *scene.services().recordingReminders();
    const NotificationController* controller = NotificationController::Instance();
    ASSERT_NE(controller, nullptr);
    // An empty list would let the size check and the loop below pass without checking anything.
    ASSERT_FALSE(controller->notifications.empty());
    scene.SetPaused(true);
    ASSERT_EQ(service.pending.size(), controller->notifications.size());
    for (size_t i = 0; i < service.pending.size(); ++i) {
        EXPECT_EQ(service.pending[i].title, controller->notifications[i].title);
        EXPECT_EQ(service.pending[i].seconds, controller->notifications[i].seconds);
    }
    scene.SetPaused(false);
    EXPECT_TRUE(service.pending.empty());
}

}  // namespace
}  // namespace drift
