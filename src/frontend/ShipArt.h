#pragma once
// Ships seen from above, nose up in their own frame: the eight mining hull shapes of the catalogue,
// the cargo freighter, by shape name and hull colour. An unknown shape draws the skiff.
#include <imgui.h>

#include <string_view>

#include "platform/engine/Math.h"

namespace drift {

class ShipArt {
public:
    // centre and length (nose to tail, output pixels); heading in degrees counter-clockwise as seen,
    // 0 = nose up. thrust 0..1 lights the engines.
    static void Draw(ImDrawList* dl, ImVec2 centre, float length, float headingDeg, std::string_view shape, Color hull,
                     float alpha = 1, float thrust = 0.6f);
};

}  // namespace drift
