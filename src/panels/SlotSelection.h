#pragma once
// One ship slot of the outpost panel: its button and the picture of the ship in it.
namespace drift {

class Button;
class Image;

struct SlotSelection {
    Button* button = nullptr;    // optional
    Image* shipImage = nullptr;  // optional
    Button* pickButton = nullptr;  // optional: the ship picker for this slot, as open as the slot

    // shipIndex < 0 is an empty slot (no picture); an index the catalogue does not hold shows none
    // either. An inaccessible slot's button takes no presses.
    void Setup(int shipIndex, bool accessible);
};

}  // namespace drift
