#pragma once
// The reward bursts' layer over the interface (above the screens, below the adverts): the burster's
// settings, its picture layer scaled so its units cover the screen's height, the default origin and
// each currency's target found by its path.
namespace drift {

class Scene;
struct SceneContent;
struct MainSceneParts;

class BurstsBuilder {
public:
    static void Build(Scene& scene, const SceneContent& content, MainSceneParts& parts);
};

}  // namespace drift
