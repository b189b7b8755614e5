#pragma once
// Timed research. For now only its scene-wide events, through which finished and loaded research
// reaches the game manager; the research screen, items and save records come with the research work.
#include <functional>

#include "fleet/ResearchManagerStatics.h"
#include "platform/engine/Scene.h"

namespace drift {

class ResearchManager {
public:
    // Delegate type of both events.
    using SetResearchLevel = std::function<void(ResearchType type, double magnitude, int level)>;

    static ResearchManagerStatics& Statics() { return Scene::Active()->Statics<ResearchManagerStatics>(); }
    static Event<ResearchType, double, int>& OnResearchUpgrade() { return Statics().OnResearchUpgrade; }
    static Event<ResearchType, double, int>& OnResearchLoaded() { return Statics().OnResearchLoaded; }
};

}  // namespace drift
