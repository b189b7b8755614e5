#pragma once
// What every pressable widget shares: the interactable flag, and the rule that a press counts only
// on an active, enabled widget whose enclosing canvas groups allow interaction.
#include "platform/engine/Component.h"

namespace drift {

class Graphic;

class Selectable : public Component {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // what the front-end tints when the widget is pressed or disabled
    bool pressed = false;              // held down by the pointer; set by the front-end, drawn darker

    // True when a player could use it now.
    bool IsInteractable() const;
};

}  // namespace drift
