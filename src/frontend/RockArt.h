#pragma once
// Procedural asteroids from a template's look: a lumpy outline (lumps, roughness), shaded as a dome
// lit from the upper left, with craters that turn with the rock. The same seed always gives the same
// rock, so a rock keeps its shape from frame to frame and in lists.
#include <imgui.h>

#include <cstdint>

#include "field/AsteroidTemplate.h"

namespace drift {

class RockArt {
public:
    // centre and radius in output pixels; rotation in degrees counter-clockwise as seen; brightness
    // scales the colours (unscanned rocks are dimmer).
    static void Draw(ImDrawList* dl, ImVec2 centre, float radius, float rotationDeg, const AsteroidTemplate::Look& look,
                     uint32_t seed, float alpha = 1, float brightness = 1);
};

}  // namespace drift
