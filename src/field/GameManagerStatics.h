#pragma once
// The game manager's per-scene "static" fields, reachable before (and without) a game manager.
#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace drift {

struct GameManagerStatics {
    // The game manager's once-per-second tick.
    Event<> OnSecondUpdate;
    // Selects the scientific number form for every amount on screen; nothing in the game sets it.
    bool useScientific = false;
    // Pays the given hours of the field's gold per second. The game manager installs it when it wakes;
    // while it is empty (no game manager in the scene) callers skip the payment.
    std::function<void(float hours)> addHoursOfGold;
    // Raised through the camera when it moves or zooms; anchored interface, scan panels and route
    // lines follow them.
    Event<Vec3> OnCameraMove;
    Event<float> OnZoomChange;
    // Raised when research changes the cargo hold size or the cargo ship speed; outposts follow them
    // while enabled.
    Event<double> OnCargoCapacityChange;
    Event<float> OnCargoSpeedChange;
};

}  // namespace drift
