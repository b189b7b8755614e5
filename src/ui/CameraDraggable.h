#pragma once
// Sits on the interface element behind the field's widgets that takes the drags meant for the
// camera. The front-end sends it the drag gestures no other widget took, deltas in the interface's
// reference pixels (the camera's viewport pixels); a release hands the last frame's delta on as the
// camera's fling.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class CameraDraggable : public Component {
public:
    void OnBeginDrag();
    void OnDrag(Vec2 delta);
    void OnEndDrag(Vec2 lastDelta);

    std::string TypeName() const override { return "CameraDraggable"; }
};

}  // namespace drift
