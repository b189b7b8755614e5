#pragma once
// What a feature's advert callback receives. Only Success means the player earned the reward.
#include <cstdint>
#include <string_view>

namespace drift {

enum class AdResult : int32_t { Fail = 0, Skip = 1, Success = 2 };

constexpr std::string_view AdResultName(AdResult r) {
    switch (r) {
        case AdResult::Fail: return "Fail";
        case AdResult::Skip: return "Skip";
        case AdResult::Success: return "Success";
    }
    return "Fail";
}

}  // namespace drift
