/*
 * Each overload runs when a routine reaches a co_await: it records the wait in the promise and
 * suspends, and the scheduler tests that record in later frames.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/RoutineScheduler.h"

namespace drift {

using P = Routine::promise_type;

std::suspend_always P::await_transform(WaitSeconds w) {
    // Resetting the whole record also releases an earlier predicate and its captures.
    wait = {};
    wait.kind = RoutineWait::Kind::GameTime;
    wait.until = scheduler->GameTime() + double(w.seconds);
    return {};
}

std::suspend_always P::await_transform(WaitRealtime w) {
    wait = {};
    wait.kind = RoutineWait::Kind::RealTime;
    wait.until = scheduler->RealTime() + double(w.seconds);
    return {};
}

std::suspend_always P::await_transform(WaitFrames w) {
    wait = {};
    wait.kind = RoutineWait::Kind::Frames;
    wait.frames = w.frames;
    return {};
}

std::suspend_always P::await_transform(WaitUntil w) {
    wait = {};
    wait.kind = RoutineWait::Kind::Until;
    wait.predicate = std::move(w.predicate);
    return {};
}

std::suspend_always P::await_transform(Routine&& child) {
    wait = {};
    wait.kind = RoutineWait::Kind::Child;
    // The child runs to its first suspension inside this call, before the parent has suspended.
    wait.child = scheduler->StartChild(*this, std::move(child));
    return {};
}

}  // namespace drift
