/*
 * Converts between Feature values and their names in the content, using one table for both
 * directions.
 */
#include "tutorial/Feature.h"

#include <array>

namespace drift {

namespace {
// Indexed by the enum's value, so the order must match Feature: "BottomBar" at index 3 is
// Feature::BottomBar.
constexpr std::array<const char*, 9> kNames = {"None",     "TopRight", "TopLeft",    "BottomBar", "Skills",
                                               "LeftSide", "MineButton", "Any", "All"};
}

std::optional<Feature> FeatureFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return Feature(int32_t(i));
    return std::nullopt;
}

const char* FeatureName(Feature feature) {
    // A negative value becomes a huge size_t, so the single upper check below catches it too.
    const auto i = size_t(feature);
    return i < kNames.size() ? kNames[i] : "?";
}

}  // namespace drift
