#pragma once
// Builds the main scene from the content folder: one root object per manager, the field and its
// world-space interface, the HUD and the screens, all wired before any of them wakes.
//
// Roots, in order (scene order is load order): SaveManager, DontDestroyDataHolder, the managers
// (ManagersBuilder: ... ShipManager, GameManager), Field, WorldCanvas, Canvas, UIManager, the advert
// adapters and AdvertCanvas (AdvertsBuilder).
#include <string>

#include "platform/engine/Scene.h"

namespace drift {

// The save manager loads in its Start, which runs in the first frame, so every participant created
// here (or by anything else before the first Step) takes part in the load. Throws ContentError when
// a data file is missing or wrong; nothing is built then.
void BuildMainScene(Scene& scene, const std::string& dataDir);
// The same with the content folder of the scene's services (settings.contentDir), or the build's
// own data folder when that is empty.
void BuildMainScene(Scene& scene);

}  // namespace drift
