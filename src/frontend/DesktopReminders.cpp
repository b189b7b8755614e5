#include "frontend/DesktopReminders.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace drift {

using SteadyClock = std::chrono::steady_clock;

struct DesktopReminders::State {
    struct Due {
        SteadyClock::time_point at;
        Reminder reminder;
    };
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::vector<Due> queue;  // in the order scheduled
    bool stop = false;
    bool started = false;
    std::atomic<bool> up{false};
    std::atomic<ReminderPermission> permission{ReminderPermission::Undetermined};
    std::string problem;
    std::thread worker;
};

namespace {

// The body is markup to many daemons: the game's texts are shown as they are written.
std::string Escaped(const std::string& text) {
    gchar* escaped = g_markup_escape_text(text.c_str(), -1);
    std::string out = escaped ? escaped : "";
    g_free(escaped);
    return out;
}

void Show(DesktopReminders::State& s, const Reminder& r) {
    NotifyNotification* n = notify_notification_new(r.title.c_str(), Escaped(r.message).c_str(), "dialog-information");
    if (!n) return;
    GError* error = nullptr;
    if (!notify_notification_show(n, &error)) {
        std::lock_guard lock(s.mutex);
        if (s.problem.empty()) s.problem = error && error->message ? error->message : "the daemon refused a notification";
    }
    if (error) g_error_free(error);
    g_object_unref(G_OBJECT(n));
}

void Run(std::shared_ptr<DesktopReminders::State> s, std::function<void()> done) {
    if (!notify_init("Drift")) {
        std::lock_guard lock(s->mutex);
        s->problem = "libnotify could not start";
        s->permission = ReminderPermission::Disabled;
    } else {
        char *name = nullptr, *vendor = nullptr, *version = nullptr, *specVersion = nullptr;
        if (notify_get_server_info(&name, &vendor, &version, &specVersion)) {
            s->permission = ReminderPermission::Enabled;
        } else {
            std::lock_guard lock(s->mutex);
            s->problem = "no notification daemon answers on the session bus";
            s->permission = ReminderPermission::Disabled;
        }
        g_free(name);
        g_free(vendor);
        g_free(version);
        g_free(specVersion);
    }
    s->up = true;
    if (done) done();

    std::unique_lock lock(s->mutex);
    while (!s->stop) {
        if (s->queue.empty()) {
            s->wake.wait(lock);
            continue;
        }
        auto first = std::min_element(s->queue.begin(), s->queue.end(),
                                      [](const auto& a, const auto& b) { return a.at < b.at; });
        if (SteadyClock::now() < first->at) {
            s->wake.wait_until(lock, first->at);
            continue;
        }
        Reminder due = first->reminder;
        s->queue.erase(first);
        lock.unlock();
        if (s->permission == ReminderPermission::Enabled) Show(*s, due);
        lock.lock();
    }
    lock.unlock();
    if (notify_is_initted()) notify_uninit();
}

}  // namespace

DesktopReminders::DesktopReminders() : state_(std::make_shared<State>()) {}

DesktopReminders::~DesktopReminders() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stop = true;
        state_->queue.clear();
    }
    state_->wake.notify_all();
    if (!state_->worker.joinable()) return;
    // A session bus that never answers must not hold the game's close: the worker keeps its state.
    if (state_->up) state_->worker.join();
    else state_->worker.detach();
}

bool DesktopReminders::HasInitialised() const { return state_->up; }

void DesktopReminders::Initialise(std::function<void()> done) {
    std::lock_guard lock(state_->mutex);
    if (state_->started) return;
    state_->started = true;
    state_->worker = std::thread(Run, state_, std::move(done));
}

void DesktopReminders::CancelAll() {
    std::lock_guard lock(state_->mutex);
    state_->queue.clear();
    state_->wake.notify_all();
}

ReminderPermission DesktopReminders::Permission() const { return state_->permission; }

void DesktopReminders::Schedule(const Reminder& reminder) {
    std::lock_guard lock(state_->mutex);
    state_->queue.push_back({SteadyClock::now() + std::chrono::seconds(std::max(reminder.seconds, 0)), reminder});
    state_->wake.notify_all();
}

std::vector<Reminder> DesktopReminders::Pending() const {
    std::lock_guard lock(state_->mutex);
    std::vector<Reminder> out;
    for (const auto& d : state_->queue) out.push_back(d.reminder);
    return out;
}

std::string DesktopReminders::Problem() const {
    std::lock_guard lock(state_->mutex);
    return state_->problem;
}

}  // namespace drift
