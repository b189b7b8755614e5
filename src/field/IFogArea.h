#pragma once
// The revealed disc of the field: its centre and radius. The camera keeps its view centre inside it.
// The field manager implements it; the camera finds it by scene search.
#include "platform/engine/Math.h"

namespace drift {

class IFogArea {
public:
    virtual ~IFogArea() = default;
    virtual Vec3 FogCentre() const = 0;
    virtual float FogRadius() const = 0;
};

}  // namespace drift
