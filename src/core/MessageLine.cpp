/*
 * Raises each text on the events held by the given scene, reached through Of.
 */
#include "core/MessageLine.h"

#include "platform/engine/Scene.h"

namespace drift {

MessageLine::Events& MessageLine::Of(Scene& scene) { return scene.Statics<Events>(); }

void MessageLine::Display(Scene& scene, const std::string& text) { Of(scene).OnDisplay.Raise(text); }

}  // namespace drift
