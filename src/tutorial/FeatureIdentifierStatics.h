#pragma once
// The markers' per-scene query events: each active marker appends itself (by type) or its object (by
// name) to the shared result list.
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "tutorial/Feature.h"

namespace drift {

class FeatureIdentifier;
class GameObject;

struct FeatureIdentifierStatics {
    Event<const std::string&, std::vector<GameObject*>&> GetFeaturesByName;
    Event<Feature, std::vector<FeatureIdentifier*>&> GetFeaturesByType;
};

}  // namespace drift
