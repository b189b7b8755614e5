#pragma once
// The ship catalogue's per-scene "static" event.
#include "platform/engine/Event.h"

namespace drift {

struct ShipManagerStatics {
    // A ship type's level changed or an upgrade of it was attempted; listeners re-read its stats.
    Event<int> OnShipUpgrade;
};

}  // namespace drift
