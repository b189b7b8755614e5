#pragma once
// A bar filled from minValue to maxValue. (Minimal form: the widget set replaces it.)
#include "platform/engine/Component.h"

namespace drift {

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

}  // namespace drift
