/*
 * Shows scheduled reminders as desktop notifications from one worker thread. Initialise starts
 * Run, which looks for a session bus, opens libnotify, asks the daemon to identify itself and
 * publishes the permission before it starts serving the queue. Schedule and CancelAll change the
 * queue under the mutex and wake the worker, which sleeps until the earliest due time. Reminders
 * may be queued before Initialise, but they wait until the worker runs.
 */
#include "frontend/DesktopReminders.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "frontend/SharedLibrary.h"

namespace drift {

using SteadyClock = std::chrono::steady_clock;

// Owned jointly by the object and its worker, so it outlives whichever ends first. The mutex
// guards queue, stop, started and problem; the atomics can be read without it.
struct DesktopReminders::State {
    struct Due {
        // Steady time, so changing the system clock does not move a reminder.
        SteadyClock::time_point at;
        Reminder reminder;
    };
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::vector<Due> queue;  // in the order scheduled
    bool stop = false;
    bool started = false;
    // Set once the start has been settled, even if it failed; permission tells whether
    // notifications work.
    std::atomic<bool> up{false};
    std::atomic<ReminderPermission> permission{ReminderPermission::Undetermined};
    std::string problem;
    std::thread worker;
};

namespace {

// libnotify's functions and the few of GLib's it hands out (found through libnotify's own
// dependencies), once per library name, kept for the process.
struct NotifyApi {
    explicit NotifyApi(const std::string& name) : library(name) {
        ok = library.Loaded() && library.Bind(init, "notify_init") && library.Bind(uninit, "notify_uninit") &&
             library.Bind(is_initted, "notify_is_initted") && library.Bind(get_server_info, "notify_get_server_info") &&
             library.Bind(notification_new, "notify_notification_new") &&
             library.Bind(notification_show, "notify_notification_show") &&
             library.Bind(markup_escape_text, "g_markup_escape_text") && library.Bind(gfree, "g_free") &&
             library.Bind(error_free, "g_error_free") && library.Bind(object_unref, "g_object_unref");
    }
    SharedLibrary library;
    bool ok = false;
    decltype(&notify_init) init = nullptr;
    decltype(&notify_uninit) uninit = nullptr;
    decltype(&notify_is_initted) is_initted = nullptr;
    decltype(&notify_get_server_info) get_server_info = nullptr;
    decltype(&notify_notification_new) notification_new = nullptr;
    decltype(&notify_notification_show) notification_show = nullptr;
    decltype(&g_markup_escape_text) markup_escape_text = nullptr;
    decltype(&g_free) gfree = nullptr;
    decltype(&g_error_free) error_free = nullptr;
    decltype(&g_object_unref) object_unref = nullptr;
};

const NotifyApi& Notify(const std::string& name) { return LoadedOnce<NotifyApi>(name); }

constexpr const char* kNoDaemon = "no notification daemon answers on the session bus";

// The body is markup to many daemons: the game's texts are shown as they are written.
std::string Escaped(const NotifyApi& api, const std::string& text) {
    // -1 means the text is null-terminated. The result is GLib's memory and must go back through
    // g_free.
    gchar* escaped = api.markup_escape_text(text.c_str(), -1);
    std::string out = escaped ? escaped : "";
    api.gfree(escaped);
    return out;
}

// Call without holding the mutex: recording a failure locks it, and the call to the daemon may
// block.
void Show(const NotifyApi& api, DesktopReminders::State& s, const Reminder& r) {
    NotifyNotification* n = api.notification_new(r.title.c_str(), Escaped(api, r.message).c_str(), "dialog-information");
    if (!n) return;
    GError* error = nullptr;
    if (!api.notification_show(n, &error)) {
        std::lock_guard lock(s.mutex);
        // Keeps the first problem only; later failures do not overwrite it.
        if (s.problem.empty()) s.problem = error && error->message ? error->message : "the daemon refused a notification";
    }
    if (error) api.error_free(error);
    api.object_unref(n);
}

void Run(std::shared_ptr<DesktopReminders::State> s, std::function<void()> done, std::string library) {
    // Without a bus to ask, libnotify is not opened (nor GLib's and GIO's pages touched).
    const NotifyApi* api = DesktopReminders::SessionBusReachable() ? &Notify(library) : nullptr;
    if (!api) {
        std::lock_guard lock(s->mutex);
        s->problem = kNoDaemon;
        s->permission = ReminderPermission::Disabled;
    } else if (!api->ok) {
        std::lock_guard lock(s->mutex);
        s->problem = "libnotify could not start (" + api->library.Problem() + ")";
        s->permission = ReminderPermission::Disabled;
    } else if (!api->init("Drift")) {
        std::lock_guard lock(s->mutex);
        s->problem = "libnotify could not start";
        s->permission = ReminderPermission::Disabled;
    } else {
        // Used as a probe: only a running daemon can answer. The strings themselves are not needed
        // but are ours to free, and g_free accepts the nulls left by a failure.
        char *name = nullptr, *vendor = nullptr, *version = nullptr, *specVersion = nullptr;
        if (api->get_server_info(&name, &vendor, &version, &specVersion)) {
            s->permission = ReminderPermission::Enabled;
        } else {
            std::lock_guard lock(s->mutex);
            s->problem = kNoDaemon;
            s->permission = ReminderPermission::Disabled;
        }
        api->gfree(name);
        api->gfree(vendor);
        api->gfree(version);
        api->gfree(specVersion);
    }
    // Stored after permission and problem, so whoever sees it true also sees the outcome.
    s->up = true;
    // Runs on the worker thread with the mutex free, so the callback may call Schedule or Pending.
    if (done) done();

    std::unique_lock lock(s->mutex);
    // Each wake goes back to the top and looks again, which covers spurious wakes, cancelled
    // queues and newly added earlier reminders.
    while (!s->stop) {
        if (s->queue.empty()) {
            s->wake.wait(lock);
            continue;
        }
        // A search rather than a sorted queue, because Pending reports the order of scheduling. Of
        // equal times the first scheduled wins.
        auto first = std::min_element(s->queue.begin(), s->queue.end(),
                                      [](const auto& a, const auto& b) { return a.at < b.at; });
        if (SteadyClock::now() < first->at) {
            s->wake.wait_until(lock, first->at);
            continue;
        }
        // Copied out because the erase invalidates `first`.
        Reminder due = first->reminder;
        s->queue.erase(first);
        // Released while showing, so the game's calls never wait for the daemon. A reminder
        // already taken out is beyond CancelAll.
        lock.unlock();
        // Without permission a due reminder is dropped. Enabled is set only where api is non-null
        // and ok, so the dereference holds.
        if (s->permission == ReminderPermission::Enabled) Show(*api, *s, due);
        lock.lock();
    }
    lock.unlock();
    if (api && api->ok && api->is_initted()) api->uninit();
}

}  // namespace

DesktopReminders::DesktopReminders(std::string library)
    : state_(std::make_shared<State>()), library_(std::move(library)) {}

DesktopReminders::~DesktopReminders() {
    {
        // stop is set under the lock so that the worker cannot miss the wake between testing it
        // and going to sleep.
        std::lock_guard lock(state_->mutex);
        state_->stop = true;
        state_->queue.clear();
    }
    state_->wake.notify_all();
    // Not joinable means Initialise was never called.
    if (!state_->worker.joinable()) return;
    // A session bus that never answers must not hold the game's close: the worker keeps its state.
    if (state_->up) state_->worker.join();
    else state_->worker.detach();
}

// Looks only for signs of a bus and does not connect. An empty variable counts as unset, and the
// error_code form keeps a failed file check from throwing.
bool DesktopReminders::SessionBusReachable() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (set("DBUS_SESSION_BUS_ADDRESS") || set("DISPLAY")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

bool DesktopReminders::HasInitialised() const { return state_->up; }

void DesktopReminders::Initialise(std::function<void()> done) {
    std::lock_guard lock(state_->mutex);
    // Only the first call counts; the callback of a later one is dropped without being called.
    if (state_->started) return;
    state_->started = true;
    state_->worker = std::thread(Run, state_, std::move(done), library_);
}

void DesktopReminders::CancelAll() {
    std::lock_guard lock(state_->mutex);
    state_->queue.clear();
    state_->wake.notify_all();
}

ReminderPermission DesktopReminders::Permission() const { return state_->permission; }

void DesktopReminders::Schedule(const Reminder& reminder) {
    std::lock_guard lock(state_->mutex);
    // A negative delay counts as zero, so -5 seconds is due at once.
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
