/*
 * Answers questions about an achievement's tiers and builds its description, with each lookup
 * going through AtTier so that no tier number can index out of range.
 */
#include "records/Achievement.h"

#include <algorithm>

#include "core/CurrencyController.h"

namespace drift {

namespace {
template <typename T>
T AtTier(const std::vector<T>& values, int tier) {
    if (values.empty()) return T{};
    // With three tiers, tier 3 reads index 2 and tier -1 reads index 0.
    return values[size_t(std::clamp(tier, 0, int(values.size()) - 1))];
}
}  // namespace

std::string Achievement::GetFormatedTextAtTier(int tier) const {
    std::string text = format;
    const std::string amount = CurrencyController::FormatToString(GetReqAtTier(tier));
    // The search resumes behind the inserted amount, so inserted text is not scanned again.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + amount.size()))
        text.replace(at, 3, amount);
    return text;
}

double Achievement::GetReqAtTier(int tier) const { return AtTier(tierRequirements, tier); }

int32_t Achievement::GetRewardAtTier(int tier) const { return AtTier(tierRewards, tier); }

bool Achievement::GetHasEnoughForNext(double currentValue) const {
    // IsMax must be asked too, since past the end GetReqAtTier repeats the last requirement.
    return !IsMax() && currentValue >= GetReqAtTier(currentTier);
}

}  // namespace drift
