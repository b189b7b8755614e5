#pragma once
// A stock tile of the augment window: one effect at one tier, its picture in the tier's colour and
// the stock count; pressed to open the window's detail popup for it.
#include <string>

#include "rewards/AugmentDisplay.h"

namespace drift {

class AugmentSelectionMenu;
class Image;
class Text;

class AugmentSlot : public AugmentDisplay {
public:
    Text* countText = nullptr;   // optional
    Text* tierText = nullptr;    // optional: the tier's word in its colour
    Image* background = nullptr; // optional
    AugmentSelectionMenu* menuRef = nullptr;
    AugmentEffect augmentEffect = AugmentEffect::MineSpeed;
    Tier augmentTier = Tier::Common;

    void Setup(AugmentEffect effect, Tier tier, AugmentSelectionMenu* menu);
    // The count in the large-number form.
    void Refresh();
    // The tile's button.
    void Select();

    std::string TypeName() const override { return "AugmentSlot"; }
};

}  // namespace drift
