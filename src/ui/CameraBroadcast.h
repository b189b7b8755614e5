#pragma once
// Tells the field that the main camera moved or zoomed: raises the game manager's OnCameraMove and
// OnZoomChange of the active scene (each only when it has handlers). The one way the camera and the
// galaxy transition report their view.
#include "platform/engine/Math.h"

namespace drift {

struct CameraBroadcast {
    static void MoveCamera(Vec3 position);
    static void ChangeZoom(float size);
};

}  // namespace drift
