#pragma once
// A picture by sprite key, tinted. (Minimal form: the widget set replaces it.)
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class Image : public Component {
public:
    std::string sprite;
    Color color = Color::White();
};

}  // namespace drift
