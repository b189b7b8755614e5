#pragma once
// One row of the VIP window: the category's name, its current value, the next level's value, the cost
// and the purchase button, which is interactable only while the next level is affordable. A press
// buys at most one level: it counts only while the button is interactable, once a frame, and the
// manager checks the balance again.
#include <cstdint>

#include "platform/engine/Component.h"
#include "rewards/VIPCategory.h"

namespace drift {

class Button;
class Text;
class VIPManager;

class VIPSlot : public Component {
public:
    // Scene data (the row's recipe sets them).
    Text* nameText = nullptr;
    Text* description = nullptr;
    Text* cost = nullptr;
    Text* nextLevel = nullptr;
    Button* purchaseButton = nullptr;

    VIPCategory category = VIPCategory::OfflineEarnings;
    int32_t templateIndex = -1;

    void Setup(VIPManager* manager, int32_t index, double currentPoints);
    void Refresh(double currentPoints);
    // The purchase button's action.
    void Purchase();

    std::string TypeName() const override { return "VIPSlot"; }

private:
    VIPManager* manager_ = nullptr;
    int64_t lastPurchaseFrame_ = -1;
};

}  // namespace drift
