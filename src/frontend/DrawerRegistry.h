#pragma once
// Maps component kinds to their drawers. A component is drawn by the first registered drawer whose
// kind it is (its own class or a base class), found once per concrete class and then cached.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "frontend/ComponentDrawer.h"

namespace drift {

class DrawerRegistry {
public:
    template <typename T, typename D, typename... Args>
    void Add(Args&&... args) {
        entries_.push_back({[](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                            std::make_unique<D>(std::forward<Args>(args)...)});
        cache_.clear();
    }
    // nullptr when no drawer takes the component.
    const ComponentDrawer* Find(const Component& c) const;
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::function<bool(const Component&)> matches;
        std::unique_ptr<ComponentDrawer> drawer;
    };
    std::vector<Entry> entries_;
    mutable std::unordered_map<std::type_index, const ComponentDrawer*> cache_;
};

}  // namespace drift
