#pragma once
// One tile of the ship selection screen: a catalogue type's picture, name and stock, pressed to
// select it. A locked type shows its cover and takes no presses. The selected tile shows its
// highlight (a frame and a tint) in the type's hull colour.
#include <cstdint>
#include <string>
#include <vector>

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
    GameObject* highlight = nullptr;          // shown while this tile's type is the selection
    std::vector<Image*> highlightParts;       // coloured with the type's hull colour

    ShipSelection* menuRef = nullptr;
    int32_t shipIndex = 0;

    void Setup(int32_t index, ShipSelection* menu);
    // Re-reads the type: locked, or its name, stock and picture; and whether it is the selection.
    void Refresh();
    // Whether the tile shows itself as the picker's selection: an unlocked type the picker selected.
    bool IsHighlighted() const;
    // The tile's button.
    void Select();

    std::string TypeName() const override { return "ShipSlot"; }
};

}  // namespace drift
