#include "scene/MainScene.h"

#include "core/DontDestroyDataHolder.h"
#include "core/SaveManager.h"

namespace drift {

namespace {

// First in scene order, so its Start (the load) runs before the other managers' Start in the first
// frame: they see their loaded or default state there.
void BuildSaveManager(Scene& scene) { scene.CreateObject("SaveManager")->AddComponent<SaveManager>(); }

void BuildPersistentHolder(Scene& scene) {
    scene.CreateObject("DontDestroyDataHolder")->AddComponent<DontDestroyDataHolder>();
}

}  // namespace

void BuildMainScene(Scene& scene) {
    scene.Build([&] {
        BuildSaveManager(scene);
        BuildPersistentHolder(scene);
    });
}

}  // namespace drift
