#pragma once
// The reminders: when the game goes to the background the fixed reminders (scene data) and those the
// scene's INotify features add are scheduled with the reminder service, one message of each picked at
// random and a fresh random id each time; when it comes back, and once the service is up, they are
// cancelled. Nothing is scheduled unless the service is up, allows it, and the player has not turned
// reminders off (the preference "notificationsEnabled", absent = 2, > 0 allows). When the game closes,
// reminders still waiting are dropped (they can show only while the game runs) and the log says so.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "core/INotify.h"
#include "platform/engine/Component.h"
#include "platform/services/Reminders.h"

namespace drift {

class NotificationController : public Component {
public:
    static constexpr const char* kPreferenceKey = "notificationsEnabled";
    static constexpr int kPreferenceAbsent = 2;
    static constexpr int32_t kLargestId = 2147483646;

    static NotificationController* Instance();

    // Scene data.
    std::vector<Notification> notifications;
    std::vector<INotify*> notificationSetters;
    bool notificationsReady = false;
    bool notificationsEnabled = true;

    // Schedules the reminders when everything allows it; the number scheduled.
    int ScheduleNotifications();
    void CancelNotifications();
    // The player's choice in the options: the preference, absent = 2.
    int PreferenceValue() const;
    bool PreferenceAllows() const { return PreferenceValue() > 0; }
    // Why the last pause scheduled nothing ("" when it scheduled, or before any pause).
    const std::string& lastRefusal() const { return lastRefusal_; }
    IReminderService* Service() const;
    // How many reminders the last ScheduleNotifications handed to the service.
    size_t lastScheduledCount() const { return lastScheduledCount_; }

    std::string TypeName() const override { return "NotificationController"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Runs the completion step once the service has said it is up (its callback only sets a flag).
    void TakeReady();
    std::shared_ptr<std::atomic<bool>> serviceUp_ = std::make_shared<std::atomic<bool>>(false);
    std::string lastRefusal_;
    size_t lastScheduledCount_ = 0;
};

}  // namespace drift
