#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace drift {

// An interface group the tutorial reveals as a whole. None names an attention object by its ID; Any and
// All are query words (every group marker; every marker).
enum class Feature : int32_t { None = 0, TopRight, TopLeft, BottomBar, Skills, LeftSide, MineButton, Any, All };

// "TopRight" ... as written in the content; nullopt for any other text.
std::optional<Feature> FeatureFromName(std::string_view name);
const char* FeatureName(Feature feature);

}  // namespace drift
