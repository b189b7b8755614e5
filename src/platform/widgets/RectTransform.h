#pragma once
// The rectangle of an interface object inside its parent's, in reference pixels. (Minimal form: the
// widget set replaces it.)
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
};

}  // namespace drift
