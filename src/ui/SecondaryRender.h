#pragma once
// Sits on the galaxy transition's secondary camera. The front-end calls Rendered after each frame
// that camera draws, with its image, which goes to the transition as its secondary image.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace drift {

class GaussianTest;

class SecondaryRender : public Component {
public:
    GaussianTest* galaxyTransition = nullptr;

    // image: the front-end's id of the copy it made of the camera's frame (not 0). An image not taken
    // yet is replaced: the front-end keeps one image per camera and reuses it.
    void Rendered(uint64_t image);

    std::string TypeName() const override { return "SecondaryRender"; }
};

}  // namespace drift
