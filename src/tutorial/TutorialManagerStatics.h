#pragma once
// The tutorial's per-scene static events: the rest of the game reports progress through these and
// never calls the tutorial directly.
#include <string>

#include "platform/engine/Event.h"

namespace drift {

struct TutorialManagerStatics {
    Event<const std::string&> OnTriggerStage;
    Event<> OnComplete;
    Event<const std::string&, double> OnIncrement;
};

}  // namespace drift
