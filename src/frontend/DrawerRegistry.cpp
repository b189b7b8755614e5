#include "frontend/DrawerRegistry.h"

#include <typeinfo>

#include "platform/engine/Component.h"

namespace drift {

const ComponentDrawer* DrawerRegistry::Find(const Component& c) const {
    std::type_index key(typeid(c));
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    const ComponentDrawer* found = nullptr;
    for (const Entry& e : entries_)
        if (e.matches(c)) {
            found = e.drawer.get();
            break;
        }
    cache_.emplace(key, found);
    return found;
}

}  // namespace drift
