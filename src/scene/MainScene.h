#pragma once
// Builds the main scene: one object per manager, wired before any of them wakes.
#include "platform/engine/Scene.h"

namespace drift {

// The save manager loads in its Start, which runs in the first frame, so every participant created
// here (or by anything else before the first Step) takes part in the load.
void BuildMainScene(Scene& scene);

}  // namespace drift
