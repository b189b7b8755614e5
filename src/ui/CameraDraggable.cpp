/*
 * Passes the phases of a drag to the scene's camera controller, doing nothing without one. A
 * release clears the dragging flag, which held the fling back, and then stores the new fling.
 */
#include "ui/CameraDraggable.h"

#include "ui/BasicCameraController.h"

namespace drift {

void CameraDraggable::OnBeginDrag() {
    if (BasicCameraController* camera = BasicCameraController::Instance()) camera->currentlyDragging = true;
}

void CameraDraggable::OnDrag(Vec2 delta) {
    if (BasicCameraController* camera = BasicCameraController::Instance()) camera->MoveBy(delta);
}

void CameraDraggable::OnEndDrag(Vec2 lastDelta) {
    BasicCameraController* camera = BasicCameraController::Instance();
    if (!camera) return;
    camera->currentlyDragging = false;
    camera->SetInertia(lastDelta);
}

}  // namespace drift
