#pragma once
// One day of the daily calendar (scene data): its title and description (each a format text whose
// "{0}" is filled when asked to), its picture and what claiming it grants. The claim runs
// OnClaimAction, which the scene binds (to the day's grants for the shipped calendar).
#include <functional>
#include <string>
#include <vector>

#include "rewards/DailyRewardGrant.h"

namespace drift {

struct DailyRewardItem {
    std::string title;
    bool formatTitle = false;
    std::string titleFormat;
    std::string description;
    bool formatDescription = false;
    std::string format;
    bool localiseTitle = false;  // carried, not read
    std::string sprite;
    std::vector<DailyRewardGrant> grants;
    std::function<void()> OnClaimAction;

    std::string Title() const;
    std::string Description() const;
};

}  // namespace drift
