#pragma once
// An augment's picture: the effect's symbol in its tier's colour, with an outline of the same colour.
// Used by the outpost panel's augment slots (and later by the augment window's tiles).
#include "core/Tier.h"
#include "platform/engine/Component.h"
#include "rewards/AugmentEffect.h"

namespace drift {

class Image;

class AugmentDisplay : public Component {
public:
    Image* symbol = nullptr;   // optional
    Image* outline = nullptr;  // optional

    void Setup(AugmentEffect effect, Tier tier);

    std::string TypeName() const override { return "AugmentDisplay"; }
};

}  // namespace drift
