#pragma once
// A text for the player's message line, raised by parts of the game below the interface (the save
// frame); the message line subscribes. Whoever raises one also logs it: a scene without a message
// line shows nothing.
#include <string>

#include "platform/engine/Event.h"

namespace drift {

class Scene;

struct PlayerNoticeStatics {
    Event<std::string> OnNotice;
};

class PlayerNotice {
public:
    static Event<std::string>& OnNotice();  // of the active scene
    static void Raise(Scene& scene, const std::string& text);
};

}  // namespace drift
