/*
 * Passes sound requests to an event kept in the scene's statics; without an active scene, the Play
 * that takes none does nothing.
 */
#include "core/Sounds.h"

#include "platform/engine/Scene.h"

namespace drift {

Sounds::Events& Sounds::Of(Scene& scene) { return scene.Statics<Events>(); }

void Sounds::Play(Scene& scene, const std::string& key, float volume) { Of(scene).OnPlay.Raise(key, volume); }

void Sounds::Play(const std::string& key, float volume) {
    if (Scene* scene = Scene::Active()) Play(*scene, key, volume);
}

}  // namespace drift
