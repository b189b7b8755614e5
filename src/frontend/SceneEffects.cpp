#include "frontend/SceneEffects.h"

#include "platform/engine/Scene.h"

namespace drift {

SceneEffects SceneEffects::Read(Scene& scene) {
    SceneEffects fx;
    (void)scene;
    return fx;
}

}  // namespace drift
