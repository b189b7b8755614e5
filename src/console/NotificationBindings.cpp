/*
 * Connects the message line, the badges and the reminders to the console. Register adds methods
 * that a command can call by name, and one "notifications" section put together from three
 * helpers. The helpers only read the scene, and report null for an object that is not there, so a
 * state request works on a partly built scene too.
 */
#include "console/NotificationBindings.h"

#include <string>

#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "fleet/ResearchManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "records/AchievementBadge.h"
#include "rewards/DailyReward.h"
#include "rewards/VIPManager.h"
#include "ui/IngameNotifications.h"
#include "ui/NotificationController.h"
#include "ui/NotificationDisplay.h"

namespace drift {

namespace {

using nlohmann::json;

// Three outcomes: null when there is no badge object, otherwise true or false from the badge's own
// active flag. That flag says nothing about its parents, so true does not prove that the badge can
// be seen.
json Mark(const GameObject* badge) {
    if (!badge) return nullptr;
    return badge->activeSelf();
}

json ReminderList(const std::vector<Reminder>& reminders) {
    json list = json::array();
    for (const Reminder& r : reminders)
        list.push_back({{"id", r.id}, {"title", r.title}, {"message", r.message}, {"seconds", r.seconds}});
    return list;
}

json MessageLineSection(Scene& scene) {
    const NotificationDisplay* line = scene.Instance<NotificationDisplay>();
    if (!line) return nullptr;
    return {{"text", line->lastText()}, {"showing", line->timeRemaining > 0}, {"timeRemaining", line->timeRemaining}};
}

// Each key is present whatever the scene holds. Null stands both for a missing owner and for an
// owner without a badge object, so a reader cannot tell these two apart.
json BadgesSection(Scene& scene) {
    json badges = json::object();
    const IngameNotifications* ships = scene.Instance<IngameNotifications>();
    badges["shipUpgrade"] = ships ? Mark(ships->shipUpgradeNotification) : json(nullptr);
    badges["shipHighlight"] = ships ? Mark(ships->shipSpecificHighlight) : json(nullptr);
    const AchievementBadge* achievements = scene.FindObjectOfType<AchievementBadge>();
    badges["achievement"] = achievements ? Mark(achievements->badge) : json(nullptr);
    const ResearchManager* research = scene.Instance<ResearchManager>();
    badges["research"] = research ? Mark(research->notificationIcon) : json(nullptr);
    const VIPManager* vip = scene.Instance<VIPManager>();
    badges["vip"] = vip ? Mark(vip->notificationIcon) : json(nullptr);
    const DailyReward* daily = scene.Instance<DailyReward>();
    badges["daily"] = daily ? Mark(daily->notificationSymbol) : json(nullptr);
    return badges;
}

json RemindersSection(Scene& scene) {
    const NotificationController* c = scene.Instance<NotificationController>();
    if (!c) return nullptr;
    // "fixed" and "setters" are counts, not lists; the reminders themselves appear under
    // "scheduled" and "lastPause".
    json out = {{"ready", c->notificationsReady},
                {"enabled", c->notificationsEnabled},
                {"preference", c->PreferenceValue()},
                {"fixed", c->notifications.size()},
                {"setters", c->notificationSetters.size()},
                {"lastRefusal", c->lastRefusal()}};
    IReminderService* service = c->Service();
    // Without a service the permission is null but "scheduled" is an empty array, so a script can
    // take its length either way.
    out["permission"] = service ? json(std::string(PermissionName(service->Permission()))) : json(nullptr);
    out["scheduled"] = service ? ReminderList(service->Pending()) : json::array();
    // These three fields exist only when the services hold a recording reminder service; with
    // another one the keys are absent, not null.
    if (const RecordingReminders* rec = scene.services().recordingReminders()) {
        out["cancels"] = rec->cancels;
        out["everScheduled"] = rec->everScheduled.size();
        // What the last pause scheduled: the tail of the record, one batch of the fixed reminders and
        // the features' ones, even when the resume has cancelled it since.
        const size_t batch = std::min(rec->everScheduled.size(), c->lastScheduledCount());
        // With 12 reminders on record and a last count of 5, this lists the entries at index 7 to
        // 11. The count is capped at the record's size, so the range cannot begin before the
        // record does; a count of 0 gives an empty list.
        out["lastPause"] = ReminderList({rec->everScheduled.end() - long(batch), rec->everScheduled.end()});
    }
    return out;
}

}  // namespace

void NotificationBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    using D = NotificationDisplay;
    operations.RegisterMethod("NotificationDisplay.Display", &D::Display, {"text"});

    using I = IngameNotifications;
    operations.RegisterMethod("IngameNotifications.Refresh", &I::Refresh, {});
    operations.RegisterMethod("IngameNotifications.ShipUpgradeShown", &I::ShipUpgradeShown, {});

    using C = NotificationController;
    operations.RegisterMethod("NotificationController.ScheduleNotifications", &C::ScheduleNotifications, {});
    operations.RegisterMethod("NotificationController.CancelNotifications", &C::CancelNotifications, {});
    operations.RegisterMethod("NotificationController.PreferenceValue", &C::PreferenceValue, {});
    operations.RegisterMethod("NotificationController.PreferenceAllows", &C::PreferenceAllows, {});

    // The active scene is looked up at each request and not captured, because a restart replaces
    // the scene while this registration stays. With no active scene the whole section is null.
    snapshots.Add("notifications", [] {
        Scene* scene = Scene::Active();
        if (!scene) return json(nullptr);
        return json{{"messageLine", MessageLineSection(*scene)},
                    {"badges", BadgesSection(*scene)},
                    {"reminders", RemindersSection(*scene)}};
    });
}

}  // namespace drift
