#pragma once
// Short sounds by key for the features below the interface shell: they ask here, and the scene's
// audio manager (ui/), which subscribes to OnPlay, plays them under its own rules. Nothing sounds in
// a scene without one.
#include <string>

#include "platform/engine/Event.h"

namespace drift {

class Scene;

class Sounds {
public:
    struct Events {
        Event<const std::string&, float> OnPlay;  // key, volume
    };
    static Events& Of(Scene& scene);

    static void Play(Scene& scene, const std::string& key, float volume);
    // On the active scene.
    static void Play(const std::string& key, float volume);
};

}  // namespace drift
