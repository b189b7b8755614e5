#pragma once
// The field's list of asteroids as the station and the outposts look them up (by list index). The
// game manager implements it; Find answers the one registered on the scene, else the first
// implementer found by scene search, else nullptr.
#include "platform/engine/Scene.h"

namespace drift {

class Asteroid;

class IAsteroidField {
public:
    virtual ~IAsteroidField() = default;
    // nullptr for an index outside the list.
    virtual Asteroid* GetAsteroid(int index) = 0;
    virtual int AsteroidCount() const = 0;

    // Registration: the implementer calls Register in Awake and Unregister when destroyed.
    static void Register(Scene& scene, IAsteroidField* field) { scene.Statics<Slot>().field = field; }
    static void Unregister(Scene& scene, IAsteroidField* field) {
        if (scene.Statics<Slot>().field == field) scene.Statics<Slot>().field = nullptr;
    }
    static IAsteroidField* Find(Scene& scene) {
        if (IAsteroidField* f = scene.Statics<Slot>().field) return f;
        return scene.FindObjectOfType<IAsteroidField>();
    }

private:
    struct Slot {
        IAsteroidField* field = nullptr;
    };
};

}  // namespace drift
