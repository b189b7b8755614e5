#pragma once
// One augment slot of the outpost panel: the slot's object (hidden beyond the outpost's available
// slots) and the picture of the augment fitted there.
namespace drift {

class AugmentDisplay;
class GameObject;

struct AugmentMenuSlot {
    GameObject* slotHolder = nullptr;    // optional
    AugmentDisplay* display = nullptr;   // optional
};

}  // namespace drift
