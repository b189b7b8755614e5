/*
 * Finds the drawer and the interface roles of a component by casts the first time its class is
 * met, and answers later lookups from the last type seen or else from the cache.
 */
#include "frontend/DrawerRegistry.h"

#include "platform/engine/Component.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollView.h"
#include "ui/MultitabWindow.h"

namespace drift {

ComponentClass DrawerRegistry::Compute(const Component& c) const {
    ComponentClass cls;
    // The first match wins, so a drawer for a derived class has to be registered before one for
    // its base.
    for (const Entry& e : entries_)
        if (e.matches(c)) {
            cls.drawer = e.drawer.get();
            break;
        }
    if (dynamic_cast<const RectTransform*>(&c)) cls.roles |= ComponentClass::kRectTransform;
    if (dynamic_cast<const CanvasGroup*>(&c)) cls.roles |= ComponentClass::kCanvasGroup;
    if (dynamic_cast<const Animator*>(&c)) cls.roles |= ComponentClass::kAnimator;
    if (dynamic_cast<const ScrollView*>(&c)) cls.roles |= ComponentClass::kScrollView;
    if (dynamic_cast<const MultitabWindow*>(&c)) cls.roles |= ComponentClass::kTabbedWindow;
    if (dynamic_cast<const Button*>(&c)) cls.roles |= ComponentClass::kButton;
    return cls;
}

const ComponentClass& DrawerRegistry::Describe(const Component& c) const {
    const std::type_info* type = &typeid(c);
    // Add resets last_ together with the cache, so this shortcut cannot return a pointer to an
    // entry that was cleared.
    if (type == last_.type) return *last_.cls;
    auto it = cache_.find(type);
    if (it == cache_.end()) it = cache_.emplace(type, Compute(c)).first;
    // unordered_map keeps its elements in place when it grows: the pointer stays good until Add.
    last_ = {type, &it->second};
    return it->second;
}

}  // namespace drift
