#pragma once
// Alpha and input rules for a whole subtree. Alphas multiply down the hierarchy; interaction and
// raycasts are off under any group that turns them off.
#include "platform/engine/Component.h"

namespace drift {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the alphas of the enabled groups on obj and its ancestors, within 0..1.
    static float EffectiveAlpha(const GameObject& obj);
    static bool EffectiveInteractable(const GameObject& obj);
    static bool EffectiveBlocksRaycasts(const GameObject& obj);
};

}  // namespace drift
