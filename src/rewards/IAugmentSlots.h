#pragma once
// The augment slots of an outpost, as the augment stock sees them when it fits or takes back an
// augment. Implemented by the field's outposts; the stock never learns more of the field than this.
#include "rewards/Augment.h"

namespace drift {

class IAugmentSlots {
public:
    virtual ~IAugmentSlots() = default;
    // The augment fitted in the slot, or nullptr when empty or beyond the slots.
    virtual const Augment* GetAugment(int slot) const = 0;
    // Both ignore a slot beyond the array and recompute the outpost's multipliers.
    virtual void SetAugment(int slot, const Augment& augment) = 0;
    virtual void RemoveAugment(int slot) = 0;
    // How many slots, from slot 0, the outpost's level opens.
    virtual int AugmentsAvailable() const = 0;
};

}  // namespace drift
