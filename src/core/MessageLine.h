#pragma once
// The in-game message line as the features below the interface shell see it: they ask for a text
// here, and the scene's message line (ui/NotificationDisplay), which subscribes to OnDisplay, shows
// it. Nothing shows in a scene without one.
#include <string>

#include "platform/engine/Event.h"

namespace drift {

class Scene;

class MessageLine {
public:
    struct Events {
        Event<const std::string&> OnDisplay;
    };
    static Events& Of(Scene& scene);

    static void Display(Scene& scene, const std::string& text);
};

}  // namespace drift
