#pragma once
// One tile of the ship selection screen: a catalogue type's picture, name and stock, pressed to
// select it. A locked type shows its cover and takes no presses.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace drift {

class Button;
class GameObject;
class Image;
class ShipSelection;
class Text;

class ShipSlot : public Component {
public:
    // Links (any may be missing).
    Text* nameText = nullptr;
    Text* countText = nullptr;
    Image* shipImage = nullptr;
    Button* selection = nullptr;
    GameObject* lockPanel = nullptr;

    ShipSelection* menuRef = nullptr;
    int32_t shipIndex = 0;

    void Setup(int32_t index, ShipSelection* menu);
    // Re-reads the type: locked, or its name, stock and picture.
    void Refresh();
    // The tile's button.
    void Select();

    std::string TypeName() const override { return "ShipSlot"; }
};

}  // namespace drift
