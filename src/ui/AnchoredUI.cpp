/*
 * Keeps an interface object at its target's world x and y, with z at 0, updating when the target
 * is set and on each camera move or zoom while enabled.
 */
#include "ui/AnchoredUI.h"

#include "field/GameManagerStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace drift {

void AnchoredUI::SetTarget(GameObject* target) {
    target_ = target;
    SetPosition({});
}

// The event values are ignored; both only trigger a fresh read of the target's position.
void AnchoredUI::SetPosition(Vec3) { FollowTarget(); }
void AnchoredUI::SetScale(float) { FollowTarget(); }

void AnchoredUI::FollowTarget() {
    if (!target_) return;
    Vec3 p = target_->WorldPosition();
    gameObject().SetWorldPosition({p.x, p.y, 0});
}

void AnchoredUI::OnEnable() {
    GameManagerStatics& gm = scene().Statics<GameManagerStatics>();
    moveSubscription_.Bind(gm.OnCameraMove, [this](Vec3 p) { SetPosition(p); });
    zoomSubscription_.Bind(gm.OnZoomChange, [this](float z) { SetScale(z); });
}

void AnchoredUI::OnDisable() {
    moveSubscription_.Reset();
    zoomSubscription_.Reset();
}

void AnchoredUI::OnDestroy() { OnDisable(); }

}  // namespace drift
