#pragma once
// A clickable control. (Minimal form: the widget set replaces it with the full button.)
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace drift {

class Button : public Component {
public:
    bool interactable = true;
    Event<> onClick;
    // Raises onClick when interactable.
    void Click() {
        if (interactable && isActiveAndEnabled()) onClick.Raise();
    }
};

}  // namespace drift
