#pragma once
// One stage of an expedition story. Stages refer to each other by stageID.
#include <cstdint>
#include <string>
#include <vector>

#include "expeditions/EventOption.h"
#include "expeditions/EventReward.h"
#include "expeditions/EventStageType.h"

namespace drift {

struct EventStage {
    std::string stageID;
    float weight = 1;  // relative chance among the candidates of a choice
    std::string titleText;
    std::string bodyText;
    bool show = false;  // authoring flag
    std::vector<EventOption> eventOptions;  // Default: the choices; Branch: the first one's stages
    std::string winStage, loseStage, exitStage;  // Challenge successors
    int32_t challengeRating = 1;
    bool isStartStage = false;  // only Default stages open an expedition
    bool requireShips = false;  // a start stage that needs at least 4 ships in stock
    EventStageType stageType = EventStageType::Default;
    std::vector<EventReward> eventRewards;  // Win
};

}  // namespace drift
