#pragma once
// The main scene's managers, one root object each, in the order they load: the ship catalogue and
// the game manager come before any research participant (research gives restored outposts their
// capacity and speed through events during its own load).
#include "platform/engine/Scene.h"

namespace drift {

struct MainSceneParts;
struct SceneContent;

class ManagersBuilder {
public:
    static void Build(Scene& scene, const SceneContent& content, MainSceneParts& parts);
};

}  // namespace drift
