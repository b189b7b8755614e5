#pragma once
// A text label. (Minimal form: the widget set replaces it with the full label.)
#include <string>

#include "platform/engine/Component.h"

namespace drift {

class Text : public Component {
public:
    std::string text;
    void SetText(std::string t) { text = std::move(t); }
};

}  // namespace drift
