#pragma once
// Maps component kinds to their drawers. A component is drawn by the first registered drawer whose
// kind it is (its own class or a base class). What the drawing passes need to know of a component
// class (its drawer and the roles it plays in the interface walk) is worked out once per concrete
// class and then cached, so the passes do no casts or name lookups per component per frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "frontend/ComponentDrawer.h"

namespace drift {

class Component;

// What a component class is to the drawing passes.
struct ComponentClass {
    enum Role : uint8_t {
        kRectTransform = 1 << 0,
        kCanvasGroup = 1 << 1,
        kAnimator = 1 << 2,
        kScrollView = 1 << 3,
        kTabbedWindow = 1 << 4,  // MultitabWindow
        kButton = 1 << 5,
    };
    const ComponentDrawer* drawer = nullptr;  // nullptr when no drawer takes the class
    uint8_t roles = 0;
    bool Is(Role r) const { return (roles & r) != 0; }
};

class DrawerRegistry {
public:
    template <typename T, typename D, typename... Args>
    void Add(Args&&... args) {
        entries_.push_back({[](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                            std::make_unique<D>(std::forward<Args>(args)...)});
        cache_.clear();
        last_ = {};
    }
    // The class of c, looked up by its type (computed on the class's first lookup).
    const ComponentClass& Describe(const Component& c) const;
    // nullptr when no drawer takes the component.
    const ComponentDrawer* Find(const Component& c) const { return Describe(c).drawer; }
    size_t size() const { return entries_.size(); }
    // How many classes were worked out since the last registration (each once).
    size_t describedClasses() const { return cache_.size(); }

private:
    struct Entry {
        std::function<bool(const Component&)> matches;
        std::unique_ptr<ComponentDrawer> drawer;
    };
    ComponentClass Compute(const Component& c) const;
    std::vector<Entry> entries_;
    // Keyed by the type_info's address: no hashing of the class name. (Should one class ever have
    // two type_info objects, it only gets two equal entries.)
    mutable std::unordered_map<const std::type_info*, ComponentClass> cache_;
    // Components of one class come in runs (a panel's images, a row's texts): the last lookup.
    struct Last {
        const std::type_info* type = nullptr;
        const ComponentClass* cls = nullptr;
    };
    mutable Last last_;
};

}  // namespace drift
