/*
 * Fetches the tick event object that the given scene holds.
 */
#include "core/GameTick.h"

#include "platform/engine/Scene.h"

namespace drift {

GameTick& GameTick::Of(Scene& scene) { return scene.Statics<GameTick>(); }

}  // namespace drift
