#pragma once
// What the desktop needs in a scene before it can show it: a camera. The scene builder makes one;
// a scene without it gets a default camera at the field's centre so it can still be drawn.
namespace drift {

class Camera;
class Scene;

class SceneSetup {
public:
    static Camera* EnsureCamera(Scene& scene);
};

}  // namespace drift
