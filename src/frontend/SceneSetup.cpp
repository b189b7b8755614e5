/*
 * Returns the scene's camera, or builds one from the field's last view and connects it to the
 * camera hooks that are still empty.
 */
#include "frontend/SceneSetup.h"

#include "field/GameManagerStatics.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Scene.h"

namespace drift {

Camera* SceneSetup::EnsureCamera(Scene& scene) {
    if (Camera* c = scene.Instance<Camera>()) return c;
    // Where the field says its first view is.
    FieldCameraHooks& hooks = scene.Statics<GameManagerStatics>().camera;
    Camera* camera = nullptr;
    // The lambda sets camera by reference, and the hooks below copy that pointer, so they must be
    // filled after Build.
    scene.Build([&] {
        GameObject* g = scene.CreateObject("Main Camera");
        g->localPosition = {hooks.lastPosition.x, hooks.lastPosition.y, -10};
        camera = g->AddComponent<Camera>();
        camera->orthographicSize = hooks.lastSize > 0 ? hooks.lastSize : 10;
    });
    // Hooks already set are kept. The new ones hold a plain pointer and must not be called after
    // the camera is destroyed.
    if (!hooks.cameraSize) hooks.cameraSize = [camera] { return camera->orthographicSize; };
    if (!hooks.worldToViewport) hooks.worldToViewport = [camera](Vec3 w) { return camera->WorldToViewport(w); };
    if (!hooks.screenAspect) hooks.screenAspect = [camera] { return camera->Aspect(); };
    scene.log().Info("No camera in the scene: a default one shows the field's first view");
    return camera;
}

}  // namespace drift
