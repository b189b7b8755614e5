#pragma once
// Receives drag gestures. On an interface object, it takes the drags that start over it (or over a
// child that does not take them itself). On a world object (no RectTransform) it takes the drags
// that start where no interface element is hit: that is how the camera hears about the field being
// dragged. Positions and deltas are screen pixels of the canvas (1080x1920 reference, y up); the
// deltas arrive once per frame, summed over the frame.
#include "platform/engine/Math.h"

namespace drift {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(Vec2 position) = 0;
    virtual void OnDrag(Vec2 delta) = 0;
    // lastDelta: the delta of the drag's last frame with movement, or zero when the pointer rested
    // before it was lifted (so a fling keeps its speed and a stop does not).
    virtual void OnEndDrag(Vec2 lastDelta) = 0;
};

}  // namespace drift
