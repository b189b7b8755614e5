#pragma once
// A route end: the object's world position is the point, its "Handle" child's world position the
// curve handle. Without a handle child the handle sits on the point.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class BezierPoint : public Component {
public:
    GameObject* handle = nullptr;  // found or created in Awake when not wired

    Vec3 Point() const;
    Vec3 Handle() const;
    // Moves the handle child (created when missing) to a world position.
    void SetHandle(Vec3 world);

protected:
    void Awake() override;
};

}  // namespace drift
