/*
 * Schedules reminders when the application pauses and cancels them when it resumes. The service's
 * start-up reports through a shared flag, which TakeReady polls from Start, Update and the
 * schedule and cancel calls; on the first success it clears old reminders and collects the scene's
 * INotify objects. ScheduleNotifications then builds a fresh list, or records why it did not.
 */
#include "ui/NotificationController.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/services/Prefs.h"
#include "platform/services/Services.h"

namespace drift {

NotificationController* NotificationController::Instance() {
    return Scene::Active()->Instance<NotificationController>();
}

void NotificationController::Awake() { scene().SetInstance(this); }

IReminderService* NotificationController::Service() const { return scene().services().reminders.get(); }

void NotificationController::Start() {
    IReminderService* service = Service();
    if (!service) return;
    if (service->HasInitialised()) {
        serviceUp_->store(true);
    } else {
        // The callback may come from another thread, after this object is gone: it only sets a flag.
        std::shared_ptr<std::atomic<bool>> up = serviceUp_;
        // The lambda holds its own shared_ptr to the flag and not this, so the flag outlives the
        // component if the callback comes late.
        service->Initialise([up] { up->store(true); });
    }
    TakeReady();
}

void NotificationController::Update() { TakeReady(); }

void NotificationController::TakeReady() {
    // notificationsReady latches, so the steps below run once however often this is called.
    if (notificationsReady || !serviceUp_->load()) return;
    IReminderService* service = Service();
    if (!service) return;
    notificationsReady = true;
    scene().log().Info("Notifications Ready");
    if (std::string problem = service->Problem(); !problem.empty())
        scene().log().Warning("Reminders cannot show: " + problem);
    service->CancelAll();
    // The search happens only here and replaces whatever the list held; an INotify object created
    // later is not picked up.
    notificationSetters = scene().FindAllObjectsOfType<INotify>();
}

int NotificationController::PreferenceValue() const {
    IPrefs* prefs = scene().services().prefs.get();
    if (!prefs || !prefs->HasKey(kPreferenceKey)) return kPreferenceAbsent;
    return prefs->GetInt(kPreferenceKey, kPreferenceAbsent);
}

int NotificationController::ScheduleNotifications() {
    // The service may have come up since the last Update, so the flag is checked once more before
    // deciding.
    TakeReady();
    IReminderService* service = Service();
    lastRefusal_.clear();
    lastScheduledCount_ = 0;
    // The first reason that applies is the one kept; an empty lastRefusal_ afterwards means
    // scheduling goes ahead.
    if (!notificationsEnabled) lastRefusal_ = "reminders are switched off in this scene";
    else if (!notificationsReady || !service) lastRefusal_ = "the reminder service is not up";
    else if (service->Permission() == ReminderPermission::Disabled) lastRefusal_ = "the system does not allow reminders";
    else if (!PreferenceAllows()) lastRefusal_ = "the player turned reminders off";
    if (!lastRefusal_.empty()) return 0;

    scene().log().Info("Setting " + std::to_string(notificationSetters.size()) + " notifications");
    // Clears the previous batch, so two calls in a row do not leave the same reminders waiting
    // twice.
    service->CancelAll();
    // Setters append to a copy; otherwise their entries would pile up in the scene's fixed list at
    // every pause.
    std::vector<Notification> list = notifications;
    for (INotify* setter : notificationSetters)
        if (setter) setter->CompileNotifications(list);
    int scheduled = 0;
    Random& random = scene().random();
    for (const Notification& n : list) {
        // A feature's reminder without a message has nothing to say.
        if (n.allMessages.empty()) continue;
        Reminder r;
        // The bound still fits 32 bits: 2147483646 + 1 is the largest int32_t.
        r.id = random.Range(0, kLargestId + 1);
        r.title = n.title;
        r.message = n.allMessages[size_t(random.Range(0, int(n.allMessages.size())))];
        r.seconds = n.seconds;
        service->Schedule(r);
        ++scheduled;
    }
    lastScheduledCount_ = size_t(scheduled);
    return scheduled;
}

void NotificationController::CancelNotifications() {
    TakeReady();
    if (notificationsReady) Service()->CancelAll();
}

void NotificationController::OnApplicationPause(bool paused) {
    if (paused) {
        ScheduleNotifications();
        return;
    }
    CancelNotifications();
}

void NotificationController::OnApplicationQuit() {
    IReminderService* service = Service();
    if (!notificationsReady || !service) return;
    // Counted before CancelAll, because the log line below reports how many were dropped.
    size_t waiting = service->Pending().size();
    if (waiting == 0) return;
    service->CancelAll();
    scene().log().Info("Closing: " + std::to_string(waiting) +
                       " scheduled reminders dropped (they show only while the game runs)");
}

}  // namespace drift
