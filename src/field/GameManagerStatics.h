#pragma once
// The game manager's per-scene "static" fields and events, reachable before (and without) a game
// manager. Every event is raised only when it has handlers.
#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace drift {

// What the field needs to know about the main camera. The camera controller installs these; until it
// does (headless scenes) the field uses the fallbacks in GameManager.
struct FieldCameraHooks {
    std::function<float()> cameraSize;               // orthographic size, world units
    std::function<Vec2(Vec3)> worldToViewport;       // 0..1 across the screen, origin bottom-left
    std::function<float()> screenAspect;             // width / height
    std::function<bool()> inCloseSystemView;         // the close view of the field (not the galaxy)
    // The last position and size sent through MoveCamera / ChangeZoom, used while no hook is set.
    Vec3 lastPosition{};
    float lastSize = 10;
};

struct GameManagerStatics {
    // The game manager's once-per-second tick.
    Event<> OnSecondUpdate;
    // The next outpost's price and the gold now, once a second and after every build; scan panels
    // refresh their build buttons from it.
    Event<double, double> OnRefreshOutpostCost;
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
    FieldCameraHooks camera;
};

}  // namespace drift
