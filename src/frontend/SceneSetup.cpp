#include "frontend/SceneSetup.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Scene.h"

namespace drift {

Camera* SceneSetup::EnsureCamera(Scene& scene) {
    if (Camera* c = scene.Instance<Camera>()) return c;
    Camera* camera = nullptr;
    scene.Build([&] {
        GameObject* g = scene.CreateObject("Main Camera");
        g->localPosition = {0, 0, -10};
        camera = g->AddComponent<Camera>();
        camera->orthographicSize = 6;
    });
    scene.log().Info("No camera in the scene: a default one looks at the field's centre");
    return camera;
}

}  // namespace drift
