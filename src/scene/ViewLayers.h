#pragma once
// The main scene's object layers: the field (its objects, rocks, ships, world-anchored panels) on
// the default layer, the galaxy around it on its own. The main camera draws the field's layers in
// the field view and the galaxy's in the galaxy view; the transition's secondary camera draws the
// galaxy into the picture that the transition blends in.
#include <cstdint>

#include "platform/engine/Camera.h"

namespace drift {

struct ViewLayers {
    static constexpr int kField = 0;
    static constexpr int kGalaxy = 8;
    static constexpr uint32_t kGalaxyMask = Camera::LayerBit(kGalaxy);
    static constexpr uint32_t kFieldMask = ~kGalaxyMask;
};

}  // namespace drift
