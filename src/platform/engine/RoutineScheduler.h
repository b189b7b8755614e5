#pragma once
// Runs the scene's routines. One pass per frame, after Update; a routine started in a frame is first
// resumed in the next one. Stopping a routine from inside its own step is safe (it ends after the step).
#include <cstdint>
#include <vector>

#include "platform/engine/Routine.h"

namespace drift {

class Component;
class Log;
struct Time;

class RoutineScheduler {
public:
    RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle h);
    void StopAll(const Component* owner);
    // Destroys every routine at once; only when nothing is running (scene teardown).
    void StopAllNow();
    bool IsRunning(RoutineHandle h) const;
    size_t Count() const;

    // One pass: resumes every routine whose wait is over.
    void Tick();

    // Used by the awaitables.
    double GameTime() const;
    double RealTime() const;
    uint64_t StartChild(Routine::promise_type& parent, Routine child);

private:
    struct Slot {
        uint64_t id = 0;
        Component* owner = nullptr;
        Routine::Handle handle;
        int startedFrame = 0;
        bool running = false;
        bool stopped = false;
    };
    Slot* Find(uint64_t id);
    const Slot* Find(uint64_t id) const;
    bool Ready(Slot& s);
    void Step(size_t index);    // resumes slots_[index]; the vector may grow meanwhile
    void Resume(size_t index);  // Step without erasing what stopped
    void Compact();

    const Time& time_;
    Log& log_;
    std::vector<Slot> slots_;
    uint64_t nextId_ = 0;
    int ticking_ = 0;
    int running_ = 0;
    bool dirty_ = false;
};

}  // namespace drift
