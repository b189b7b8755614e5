#pragma once
// A small state machine for interface animations. The scene names the states and may map a bool
// parameter to states (MapBool("Open", "Show", "Hide")): setting the bool then plays the matching
// state unless it is already current. A trigger mapped with MapTrigger plays its state at once;
// unmapped triggers stay set until read with ConsumeTrigger or reset.
//
// StateTime() is the time since the current state began, in game time (real time when
// unscaledTime), so the front-end can draw a 0.5 s show or hide from it.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/Component.h"

namespace drift {

class Animator : public Component {
public:
    bool unscaledTime = false;

    // Parameters.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name, bool def = false) const;
    bool HasBool(const std::string& name) const { return bools_.count(name) > 0; }
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool GetTrigger(const std::string& name) const { return triggers_.count(name) > 0; }
    bool ConsumeTrigger(const std::string& name) { return triggers_.erase(name) > 0; }

    // Scene configuration.
    void MapBool(std::string parameter, std::string whenTrue, std::string whenFalse);
    void MapTrigger(std::string trigger, std::string state);

    // States. Play restarts the state's time even when it is already current.
    void Play(std::string state);
    const std::string& CurrentState() const { return state_; }
    bool IsInState(std::string_view state) const { return state_ == state; }
    float StateTime() const;
    // StateTime over a length, within 0..1 (1 for a length of 0 or less).
    float NormalizedTime(float length) const;

private:
    double Now() const;
    struct BoolStates {
        std::string whenTrue, whenFalse;
    };
    std::unordered_map<std::string, bool> bools_;
    std::unordered_set<std::string> triggers_;
    std::unordered_map<std::string, BoolStates> boolMap_;
    std::unordered_map<std::string, std::string> triggerMap_;
    std::string state_;
    double stateStart_ = 0;
};

}  // namespace drift
