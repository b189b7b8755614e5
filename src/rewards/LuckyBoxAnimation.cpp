/*
 * Recomputes the box's position, scale and opacity each frame from the animator's state and time.
 * Everything starts from restPosition, not from the last frame, so no error builds up.
 */
#include "rewards/LuckyBoxAnimation.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Image.h"

namespace drift {

namespace {
float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
}  // namespace

void LuckyBoxAnimation::Update() {
    if (!animator) return;
    GameObject& box = gameObject();
    float alpha = 1, scale = 1;
    Vec3 position = restPosition;
    if (animator->IsInState("LuckyBoxIn")) {
        const float t = EaseOut(animator->NormalizedTime(kInSeconds));
        // At progress 0 the box is 1400 below rest at scale 0.45; at 1 it is home at full size.
        position.y = restPosition.y - kFlightDistance * (1 - t);
        scale = 0.45f + 0.55f * t;
        // A small rock once it has landed, to ask for the tap.
        if (t >= 1) position.y += 8 * std::sin(animator->StateTime() * 6);
    } else if (animator->IsInState("LuckyBoxOpen")) {
        const float t = animator->NormalizedTime(kOpenSeconds);
        scale = 1 + 0.3f * std::sin(t * 3.14159265f * 0.5f);
        alpha = 1 - 0.7f * t;
    }
    box.localPosition = position;
    box.localScale = {scale, scale, 1};
    if (image) image->SetAlpha(alpha);
}

}  // namespace drift
