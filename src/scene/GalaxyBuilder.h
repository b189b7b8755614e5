#pragma once
// The galaxy view and its transition:
//   Field/GalaxyView           the galaxy (GalaxyMap from data/galaxy.json) on the galaxy layer, home
//                              system at the field's centre; shown only in and on the way to the view
//   Main Camera/Secondary Camera  draws the galaxy layer for the transition (SecondaryRender)
//   Canvas/GalaxyUI            title, number of systems and the way back; shown in the galaxy view
// and the transition effect (the UIManager's GaussianTest) wired to both cameras, their layer masks
// and the world-anchored interface, which it hides while the field is out of sight.
#include "platform/engine/Scene.h"

namespace drift {

struct MainSceneParts;
struct SceneContent;

class GalaxyBuilder {
public:
    // After the field, the HUD and the screens.
    static void Build(Scene& scene, const SceneContent& content, MainSceneParts& parts);

private:
    static void BuildGalaxyView(Scene& scene, const SceneContent& content, MainSceneParts& parts);
    static void BuildTransition(Scene& scene, MainSceneParts& parts);
    static void BuildInterface(Scene& scene, const SceneContent& content, MainSceneParts& parts);
};

}  // namespace drift
