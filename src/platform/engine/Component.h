#pragma once
// Base of every behaviour attached to a GameObject. Hooks, in the engine's order:
// Awake (once, when the object is first active), OnEnable / OnDisable (each time the component
// becomes active and enabled, or stops being), Start (once, before its first Update), Update (every
// frame while active and enabled), OnDestroy, and the application's pause and quit.
#include <string>

#include "platform/engine/Routine.h"

namespace drift {

class GameObject;
class Scene;
class Log;
class Random;
struct Time;
class Input;
struct Services;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Scene& scene() const;
    // The class name used in log lines ("Loading CurrencyController as default").
    virtual std::string TypeName() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }

    RoutineHandle StartRoutine(Routine r);
    void StopRoutine(RoutineHandle h);
    void StopAllRoutines();

    // Shortcuts into the scene.
    Log& log() const;
    const Time& time() const;
    Random& random() const;
    const Input& input() const;
    Services& services() const;

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The base Update marks the component as having none, so the frame loop stops visiting it once
    // it has started; an override must not call it.
    virtual void Update() { noUpdate_ = true; }
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool destroyed_ = false;
    bool noUpdate_ = false;  // Update is the base one
    bool ownedRoutines_ = false;  // a routine was started for it: stopping its routines has something to look for
};

}  // namespace drift
