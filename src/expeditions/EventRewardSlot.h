#pragma once
// One reward tile of a won expedition: an augment picture or an icon (gems, gold, a lucky box of its
// tier, VIP points) and the amount. Gold shows what its minutes of the field's income are worth now,
// the amount paid at close.
#include <cstdint>
#include <string>

#include "core/Tier.h"
#include "expeditions/RewardType.h"
#include "platform/engine/Component.h"
#include "rewards/AugmentEffect.h"

namespace drift {

class AugmentDisplay;
class Image;
class Text;

class EventRewardSlot : public Component {
public:
    AugmentDisplay* augment = nullptr;
    std::string gemSprite = "gem";
    std::string goldSprite = "coin";
    std::string vipSprite = "star";
    std::string boxSprite = "box";  // a tier without a box picture of its own
    Image* icon = nullptr;
    Text* countText = nullptr;

    void Setup(RewardType type, int32_t count, Tier quality, AugmentEffect effect);

    std::string TypeName() const override { return "EventRewardSlot"; }

private:
    void ShowIcon(const std::string& sprite);
};

}  // namespace drift
