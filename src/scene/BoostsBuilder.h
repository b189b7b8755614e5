#pragma once
// The UFO boost and the double-income bonus: their managers (after the game manager, so the bonus
// loads after the field), the UFO's route under the field, their HUD parts and their windows.
//   Canvas/HUD/BonusButton       (-470, -635)  opens the bonus window; Timer while it runs, else Ready
//                                              ("READY" with an advert ready); Glow while it runs
//   Canvas/HUD/BoostIcon         (-470, -525)  the running UFO boost: its Icon and Timer (hidden
//                                              while none runs)
//   Canvas/Screens/BoostWindow   the drawn boost: Icon, Name, Description, WatchButton
//   Canvas/Screens/BonusWindow   Timer, Description, WatchButton
//   Field/UFORoute/UFO           the UFO; a tap on it opens the boost window
#include "platform/engine/Scene.h"

namespace drift {

struct MainSceneParts;
struct SceneContent;

class BoostsBuilder {
public:
    static constexpr float kColumnX = -470;
    static constexpr float kBonusY = -635;
    static constexpr float kBoostY = -525;

    static void Build(Scene& scene, const SceneContent& content, MainSceneParts& parts);
};

}  // namespace drift
