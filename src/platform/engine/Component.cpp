/*
 * Connects a component to its scene through the object that owns it, and keeps its enabled flag in
 * step with its OnEnable and OnDisable hooks.
 */
#include "platform/engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace drift {

// gameObject_ is null until the component is attached, so this and the shortcuts built on it
// cannot be used in a component's constructor.
Scene& Component::scene() const { return gameObject_->scene(); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it is released with std::free. On
    // failure the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drop namespaces: "drift::CurrencyController" -> "CurrencyController".
    auto pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // The frame loop's Start pass looks for unstarted components only while it knows of some.
    if (e && !started_ && gameObject_) scene().MarkActivationChanged();
    // On an inactive object, or while the scene is being built, only the flag changes here and no
    // hook runs.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || scene().building()) return;
    if (e) {
        scene().WakeComponent(this);
    } else if (enabledCalled_) {
        // OnDisable runs only to match an earlier OnEnable. The mark is cleared first, so a hook
        // that enables the component again finds it up to date.
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine r) {
    // A refused start returns an empty handle. The enabled flag is not checked, so a disabled
    // component on an active object can still start routines.
    if (destroyed_ || !gameObject_->activeInHierarchy()) return {};
    return scene().routines().Start(this, std::move(r));
}

void Component::StopRoutine(RoutineHandle h) { scene().routines().Stop(h); }
void Component::StopAllRoutines() { scene().routines().StopAll(this); }

Log& Component::log() const { return scene().log(); }
const Time& Component::time() const { return scene().time(); }
Random& Component::random() const { return scene().random(); }
const Input& Component::input() const { return scene().input(); }
Services& Component::services() const { return scene().services(); }

}  // namespace drift
