/*
 * Keeps the current state's name and start time and works out elapsed time on demand, so nothing
 * here runs per frame. SetBool and SetTrigger look up their maps and go through Play, which alone
 * changes the state. Mapping a parameter does not replay a value set earlier.
 */
#include "platform/widgets/Animator.h"

#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"

namespace drift {

// Choose unscaledTime before Play: stateStart_ is a reading of the clock chosen then, and the two
// clocks are not comparable.
double Animator::Now() const { return unscaledTime ? time().realtimeSinceStartup : time().time; }

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
    auto it = boolMap_.find(name);
    if (it == boolMap_.end()) return;
    // An empty name means this value of the bool plays nothing.
    const std::string& target = value ? it->second.whenTrue : it->second.whenFalse;
    if (!target.empty() && target != state_) Play(target);
}

bool Animator::GetBool(const std::string& name, bool def) const {
    auto it = bools_.find(name);
    return it == bools_.end() ? def : it->second;
}

void Animator::SetTrigger(const std::string& name) {
    auto it = triggerMap_.find(name);
    if (it == triggerMap_.end()) {
        triggers_.insert(name);
        return;
    }
    Play(it->second);
}

void Animator::MapBool(std::string parameter, std::string whenTrue, std::string whenFalse) {
    boolMap_[std::move(parameter)] = {std::move(whenTrue), std::move(whenFalse)};
}

void Animator::MapTrigger(std::string trigger, std::string state) {
    triggerMap_[std::move(trigger)] = std::move(state);
}

void Animator::Play(std::string state) {
    state_ = std::move(state);
    stateStart_ = Now();
}

float Animator::StateTime() const { return float(Now() - stateStart_); }

float Animator::NormalizedTime(float length) const {
    // The negated test also catches NaN.
    if (!(length > 0)) return 1;
    return mathf::Clamp01(StateTime() / length);
}

}  // namespace drift
