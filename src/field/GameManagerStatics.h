#pragma once
// The game manager's per-scene "static" fields and events, reachable before (and without) a game
// manager. Every event is raised only when it has handlers.
#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace drift {

class Asteroid;
class Outpost;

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
    // The next outpost's price and the gold now, once a second and after every build; scan panels
    // refresh their build buttons from it. (The second tick itself is core's GameTick.)
    Event<double, double> OnRefreshOutpostCost;
    // Raised through the camera when it moves or zooms; anchored interface, scan panels and route
    // lines follow them.
    Event<Vec3> OnCameraMove;
    Event<float> OnZoomChange;
    // Raised when research changes the cargo hold size or the cargo ship speed; outposts follow them
    // while enabled.
    Event<double> OnCargoCapacityChange;
    Event<float> OnCargoSpeedChange;
    // An asteroid joined the field (set up or loaded) and an outpost was built or loaded, each with
    // its index in the game manager's list, which already holds it; the field panels give it its
    // scan panel or marker.
    Event<Asteroid*, int> OnAsteroidAdded;
    Event<Outpost*, int> OnOutpostAdded;
    // The quality was set to a known level: whether open screens blur the field behind them.
    Event<bool> OnQualityChange;
    // The HUD asks for the shop (GameManager::OpenOnShop); the interface opens it where it may.
    Event<> OnOpenShop;
    FieldCameraHooks camera;
};

}  // namespace drift
