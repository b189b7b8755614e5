#pragma once
// One tiered goal on a statistic (scene data, data/achievements.json): a requirement and a gem
// reward per tier, claimed tier by tier. currentTier is the number of tiers claimed and the index of
// the tier being worked on; lookups past the last tier give the last one.
#include <cstdint>
#include <string>
#include <vector>

namespace drift {

struct Achievement {
    std::string id;
    std::string format;  // the description, "{0}" standing for the requirement
    std::string statID;
    std::vector<double> tierRequirements = {0, 0, 0};
    std::vector<int32_t> tierRewards = {0, 0, 0};
    int32_t currentTier = 0;

    std::string GetFormatedTextAtTier(int tier) const;
    double GetReqAtTier(int tier) const;
    int32_t GetRewardAtTier(int tier) const;
    std::string GetDescription() const { return GetFormatedTextAtTier(currentTier); }
    double GetCurrentRequirement() const { return GetReqAtTier(currentTier); }
    int32_t GetCurrentReward() const { return GetRewardAtTier(currentTier); }
    bool IsMax() const { return currentTier >= int(tierRequirements.size()); }
    bool GetHasEnoughForNext(double currentValue) const;
};

}  // namespace drift
