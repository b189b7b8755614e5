#pragma once
// Scene search over the active scene, inactive objects included. T may be an interface
// (ISaveLoad): every component that derives from it is found.
#include <vector>

#include "platform/engine/Scene.h"

namespace drift {

class ObjectFinder {
public:
    // The first T under the root objects, root by root in scene order, each subtree depth first;
    // nullptr when there is none or no scene is active.
    template <typename T>
    static T* FindObjectOfType() {
        Scene* scene = Scene::Active();
        return scene ? scene->FindObjectOfType<T>() : nullptr;
    }

    // Every T in the same order.
    template <typename T>
    static std::vector<T*> FindAllObjectsOfType() {
        Scene* scene = Scene::Active();
        return scene ? scene->FindAllObjectsOfType<T>() : std::vector<T*>{};
    }
};

}  // namespace drift
