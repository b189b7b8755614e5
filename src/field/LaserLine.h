#pragma once
// A drawn laser beam: points in its object's local space and a width. Shown and hidden with its
// object; the front-end draws it.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class LaserLine : public Component {
public:
    std::vector<Vec3> points;
    float width = 0.2f;

    std::string TypeName() const override { return "LaserLine"; }
};

}  // namespace drift
