#pragma once
// The field: world objects under the "Field" root (field centre, home station with its two bays,
// background and fog, asteroids, debris, the mining station and the scanner) and the world-space
// interface under the "WorldCanvas" root (scan panels, outpost markers, the station's tap button and
// the scanner's ring and hurry button), wired into the game manager. The world canvas is scaled so
// that one reference pixel is FieldLayout::worldCanvasScale world units; its widgets sit at their
// targets' world positions.
#include "platform/engine/Scene.h"

namespace drift {

struct MainSceneParts;
struct SceneContent;

class FieldBuilder {
public:
    static void Build(Scene& scene, const SceneContent& content, MainSceneParts& parts);

private:
    static void BuildHomeStation(Scene& scene, const SceneContent& content, MainSceneParts& parts);
    static void BuildStation(Scene& scene, const SceneContent& content, MainSceneParts& parts);
    static void BuildScanner(Scene& scene, const SceneContent& content, MainSceneParts& parts);
    static void BuildCamera(Scene& scene, const SceneContent& content, MainSceneParts& parts);
    static void WirePrefabs(Scene& scene, const SceneContent& content, MainSceneParts& parts);
};

}  // namespace drift
