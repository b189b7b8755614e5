#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed once per frame, after Update.
//
//   Routine Blink() { for (;;) { co_await WaitSeconds{0.5f}; Toggle(); } }
//   RoutineHandle h = StartRoutine(Blink());
//
// A routine runs synchronously up to its first co_await when started. It resumes in a later frame:
// NextFrame the next one, WaitSeconds once game time has moved on by s (WaitRealtime: real time),
// WaitFrames after n frames, WaitUntil once the predicate holds. co_await of another Routine starts it
// under the same owner and waits for it to end. Routines stop when the owner's object is deactivated
// or destroyed, or by StopRoutine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace drift {

class RoutineScheduler;

struct NextFrame {};
struct WaitSeconds { float seconds; };
struct WaitRealtime { float seconds; };
struct WaitFrames { int frames; };
struct WaitUntil { std::function<bool()> predicate; };

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, GameTime, RealTime, Frames, Until, Child } kind = Kind::None;
    double until = 0;  // game or real time deadline
    int frames = 0;    // frames left
    std::function<bool()> predicate;
    uint64_t child = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        uint64_t id = 0;
        RoutineWait wait;
        std::exception_ptr error;
        uint64_t pendingChild = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Inline, as nearly every routine waits for the next frame on every frame. The other fields
        // are read only for their own kinds (each of which sets them); a predicate is let go.
        std::suspend_always await_transform(NextFrame) {
            wait.kind = RoutineWait::Kind::NextFrame;
            if (wait.predicate) wait.predicate = nullptr;
            return {};
        }
        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealtime w);
        std::suspend_always await_transform(WaitFrames w);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(Routine&& child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return bool(handle_); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace drift
