/*
 * Forwards a camera position or size to the matching event of the active scene; without an active
 * scene the call does nothing.
 */
#include "ui/CameraBroadcast.h"

#include "field/GameManagerStatics.h"
#include "platform/engine/Scene.h"

namespace drift {

void CameraBroadcast::MoveCamera(Vec3 position) {
    if (Scene* scene = Scene::Active()) scene->Statics<GameManagerStatics>().OnCameraMove.Raise(position);
}

void CameraBroadcast::ChangeZoom(float size) {
    if (Scene* scene = Scene::Active()) scene->Statics<GameManagerStatics>().OnZoomChange.Raise(size);
}

}  // namespace drift
