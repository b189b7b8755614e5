/*
 * Converts an augment to and from its saved text, the effect and tier numbers joined by "~":
 * effect 3 with tier 2 is "3~2".
 */
#include "rewards/Augment.h"

#include "core/FieldText.h"

namespace drift {

Augment Augment::FromText(std::string_view text) {
    std::vector<std::string> parts = FieldText::Split(text, '~');
    int effect = 0, tier = 0;
    // Too few parts or a non-integer yields a default Augment instead of an error.
    if (parts.size() < 2 || !FieldText::TryParseInt(parts[0], effect) || !FieldText::TryParseInt(parts[1], tier))
        return Augment{};
    return Augment(static_cast<AugmentEffect>(effect), static_cast<Tier>(tier));
}

std::string Augment::SaveAugment() const {
    return std::to_string(int(augmentEffect)) + "~" + std::to_string(int(augmentTier));
}

}  // namespace drift
