#pragma once
// Base of a component that must exist exactly once. Instance() returns the stored one; when none is
// stored (or it was destroyed) it searches the active objects of the active scene, and when that finds
// nothing it creates an object "(singleton) <Type>" with a T on it. Each step leaves one log line.
#include <cassert>
#include <mutex>
#include <string>
#include <vector>

#include "core/TypeName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace drift {

// One lock per T and scene. Recursive: T's own Awake may ask for Instance() while it is being created.
template <typename T>
struct SingletonStatics {
    std::recursive_mutex lock;
};

template <typename T>
class Singleton : public Component {
public:
    static T* Instance() {
        Scene* scene = Scene::Active();
        assert(scene && "Singleton<T>::Instance() needs an active scene");
        if (!scene) return nullptr;
        std::lock_guard guard(scene->Statics<SingletonStatics<T>>().lock);
        T* stored = scene->StoredInstance<T>();
        if (stored && !stored->destroyed()) return stored;
        return FindOrCreate(*scene);
    }

private:
    static T* FindOrCreate(Scene& scene) {
        std::vector<T*> found = scene.FindActiveObjectsOfType<T>();
        if (found.empty()) return Create(scene);
        scene.SetInstance<T>(found.front());
        if (found.size() > 1) {
            scene.log().Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
            return found.front();
        }
        scene.log().Info("[Singleton] Using instance already created: " + found.front()->gameObject().name());
        return found.front();
    }

    static T* Create(Scene& scene) {
        const std::string type = ShortTypeName(typeid(T));
        GameObject* obj = scene.CreateObject("(singleton) " + type);
        T* created = obj->AddComponent<T>();
        scene.SetInstance<T>(created);
        scene.log().Info("[Singleton] An instance of " + type + " is needed in the scene, so '" + obj->name() +
                         "' was created.");
        return created;
    }
};

}  // namespace drift
