#pragma once
// An interface element that sits over an object of the field at z = 0, re-placed on every camera move
// and zoom change while enabled. Without a target it stays where it is.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace drift {

class AnchoredUI : public Component {
public:
    // Stores the followed object and places the element over it at once. The target must outlive
    // the element (field objects are never removed).
    void SetTarget(GameObject* target);
    GameObject* Target() const { return target_; }

    // Camera event handlers: both place the element at (target x, target y, 0); the arguments are not
    // used and the element keeps its own scale.
    virtual void SetPosition(Vec3 cameraPosition);
    virtual void SetScale(float zoom);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FollowTarget();
    GameObject* target_ = nullptr;
    ScopedSubscription<Vec3> moveSubscription_;
    ScopedSubscription<float> zoomSubscription_;
};

}  // namespace drift
