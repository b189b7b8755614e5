#pragma once
// The ship slots of an outpost, as the upgrades screen sees them when it picks a ship for a slot.
namespace drift {

class IShipSlots {
public:
    virtual ~IShipSlots() = default;
    // The catalogue index in the slot, -1 when empty or beyond the slots.
    virtual int GetShipAtIndex(int slot) const = 0;
    // Puts a catalogue ship (or -1 for none) into the slot.
    virtual void SetShip(int slot, int shipIndex) = 0;
};

}  // namespace drift
