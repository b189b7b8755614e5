#pragma once
// Base of everything the front-end draws on the canvas (texts, images). A graphic with raycastTarget
// takes pointer hits over its object's RectTransform and so hides what lies below it.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // The RectTransform on the same object, or nullptr.
    RectTransform* rectTransform() const;
    // Sets only the alpha of color (fades).
    void SetAlpha(float a) { color.a = a; }
};

}  // namespace drift
