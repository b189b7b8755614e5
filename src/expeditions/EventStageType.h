#pragma once
// What a stage of an expedition shows. Branch stages are never shown: a random successor replaces them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace drift {

enum class EventStageType : int32_t { Default = 0, Challenge = 1, Win = 2, Lose = 3, Exit = 4, Branch = 5 };

constexpr std::string_view EventStageTypeName(EventStageType type) {
    switch (type) {
        case EventStageType::Default: return "Default";
        case EventStageType::Challenge: return "Challenge";
        case EventStageType::Win: return "Win";
        case EventStageType::Lose: return "Lose";
        case EventStageType::Exit: return "Exit";
        case EventStageType::Branch: return "Branch";
    }
    return "Default";
}

inline std::optional<EventStageType> ParseEventStageType(std::string_view name) {
    for (int i = 0; i <= 5; ++i)
        if (EventStageTypeName(EventStageType(i)) == name) return EventStageType(i);
    return std::nullopt;
}

}  // namespace drift
