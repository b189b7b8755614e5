#pragma once
// One ship type's tile in the expedition's ship picker: picture, name, copies left to deploy (stock
// less the deploy slots already holding the type), combat effect, and a lock over a locked type. The
// button answers only while a copy is left.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace drift {

class Button;
class Image;
class Text;

class EventShipSelection : public Component {
public:
    using SelectCallback = std::function<void(int32_t)>;

    int32_t shipIndex = -1;
    Image* shipImage = nullptr;
    Text* shipName = nullptr;
    Text* shipCount = nullptr;
    Text* shipCE = nullptr;
    GameObject* lockedPanel = nullptr;
    Button* button = nullptr;
    bool setup = false;  // never set: the name and picture are renewed on every set-up
    SelectCallback selectCallback;

    void Setup(int32_t index, SelectCallback onSelect, const std::array<int32_t, 5>& currentSelection);
    void Select();
    // Copies of the type not yet in a deploy slot (0 outside the catalogue).
    static int32_t Available(int32_t index, const std::array<int32_t, 5>& currentSelection);

    std::string TypeName() const override { return "EventShipSelection"; }
};

}  // namespace drift
