#pragma once
// The kinds of reward a won expedition pays. VIPPoints comes after the four original kinds so their
// numbers stay as they were.
#include <cstdint>
#include <optional>
#include <string_view>

namespace drift {

enum class RewardType : int32_t { Gems = 0, Augments = 1, LuckyBoxes = 2, Gold = 3, VIPPoints = 4 };

inline constexpr int kRewardTypeCount = 5;

constexpr std::string_view RewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::Gems: return "Gems";
        case RewardType::Augments: return "Augments";
        case RewardType::LuckyBoxes: return "LuckyBoxes";
        case RewardType::Gold: return "Gold";
        case RewardType::VIPPoints: return "VIPPoints";
    }
    return "Gems";
}

inline std::optional<RewardType> ParseRewardType(std::string_view name) {
    for (int i = 0; i < kRewardTypeCount; ++i)
        if (RewardTypeName(RewardType(i)) == name) return RewardType(i);
    return std::nullopt;
}

}  // namespace drift
