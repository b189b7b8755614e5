#pragma once
// The game's once-a-second tick, raised by the game manager (field/) two frames after it wakes and
// then every second of game time. Screens, research, the ship catalogue and the double-income bonus
// refresh on it; raised only when it has handlers.
#include "platform/engine/Event.h"

namespace drift {

class Scene;

struct GameTick {
    Event<> OnSecondUpdate;

    static GameTick& Of(Scene& scene);
};

}  // namespace drift
