#pragma once
// The research manager's per-scene "static" events. The game manager applies both: Upgrade when a
// research completes, Loaded once per item while the research participant loads.
#include "fleet/ResearchType.h"
#include "platform/engine/Event.h"

namespace drift {

struct ResearchManagerStatics {
    Event<ResearchType, double, int> OnResearchUpgrade;
    Event<ResearchType, double, int> OnResearchLoaded;
};

}  // namespace drift
