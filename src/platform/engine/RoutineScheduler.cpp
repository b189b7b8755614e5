#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace drift {

namespace {
// Frame times are float sums; a deadline reached to within this counts as reached.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : slots_)
        if (s.handle) s.handle.destroy();
}

double RoutineScheduler::GameTime() const { return time_.time; }
double RoutineScheduler::RealTime() const { return time_.realtimeSinceStartup; }

RoutineScheduler::Slot* RoutineScheduler::Find(uint64_t id) {
    for (auto& s : slots_)
        if (s.id == id) return &s;
    return nullptr;
}

const RoutineScheduler::Slot* RoutineScheduler::Find(uint64_t id) const {
    for (auto& s : slots_)
        if (s.id == id) return &s;
    return nullptr;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint64_t id = ++nextId_;
    if (owner) owner->ownedRoutines_ = true;
    h.promise().scheduler = this;
    h.promise().id = id;
    slots_.push_back({id, owner, h, time_.frameCount, false, false});
    Step(slots_.size() - 1);
    return {id};
}

uint64_t RoutineScheduler::StartChild(Routine::promise_type& parent, Routine child) {
    Slot* p = Find(parent.id);
    Component* owner = p ? p->owner : nullptr;
    return Start(owner, std::move(child)).id;
}

void RoutineScheduler::Stop(RoutineHandle h) {
    Slot* s = Find(h.id);
    if (!s || s->stopped) return;
    s->stopped = true;
    dirty_ = true;
    if (!s->running) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
    // A component that never had a routine (a laser switched off) has none to look for among them all.
    if (owner && !owner->ownedRoutines_) return;
    bool any = false;
    for (auto& s : slots_) {
        if (s.owner == owner && !s.stopped) {
            s.stopped = true;
            any = true;
        }
    }
    if (!any) return;
    dirty_ = true;
    Compact();
}

void RoutineScheduler::StopAllNow() {
    for (auto& s : slots_)
        if (s.handle) s.handle.destroy();
    slots_.clear();
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    const Slot* s = Find(h.id);
    return s && !s->stopped;
}

size_t RoutineScheduler::Count() const {
    return size_t(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.stopped; }));
}

bool RoutineScheduler::Ready(Slot& s) {
    RoutineWait& w = s.handle.promise().wait;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::GameTime: return time_.time + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::RealTime: return time_.realtimeSinceStartup + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::Frames: return --w.frames <= 0;
        case RoutineWait::Kind::Until: return !w.predicate || w.predicate();
        case RoutineWait::Kind::Child: {
            const Slot* c = Find(w.child);
            return !c || c->stopped;
        }
    }
    return true;
}

void RoutineScheduler::Step(size_t index) {
    Resume(index);
    if (slots_[index].stopped) Compact();
}

void RoutineScheduler::Resume(size_t index) {
    Routine::Handle h = slots_[index].handle;
    slots_[index].running = true;
    ++running_;
    h.resume();
    --running_;
    // Nothing is erased while a step runs, so the index still holds; the vector may have grown.
    Slot& s = slots_[index];
    s.running = false;
    if (!h.done()) return;
    if (auto err = h.promise().error) {
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) {
            log_.Error(std::string("Routine failed: ") + e.what());
        } catch (...) {
            log_.Error("Routine failed with an unknown exception");
        }
    }
    s.stopped = true;
    dirty_ = true;
}

void RoutineScheduler::Tick() {
    ++ticking_;
    const int frame = time_.frameCount;
    // Index loop: routines started during the pass are appended and wait for the next frame. What is
    // stopped meanwhile is erased after the pass (Compact waits for it).
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (s.stopped || s.startedFrame == frame) continue;
        // The two waits nearly every routine is in, checked here; the rest in Ready.
        const RoutineWait& w = s.handle.promise().wait;
        if (w.kind == RoutineWait::Kind::GameTime) {
            if (!(time_.time + kTimeEpsilon >= w.until)) continue;
        } else if (w.kind != RoutineWait::Kind::NextFrame && !Ready(s)) {
            continue;
        }
        Resume(i);
    }
    --ticking_;
    if (dirty_) Compact();
}

void RoutineScheduler::Compact() {
    if (ticking_ > 0 || running_ > 0) return;
    for (auto& s : slots_) {
        if (s.stopped && !s.running && s.handle) {
            s.handle.destroy();
            s.handle = {};
        }
    }
    std::erase_if(slots_, [](const Slot& s) { return !s.handle; });
    dirty_ = false;
}

}  // namespace drift
