/*
 * Compares the sets of interface groups that two stages show, reading each group's switch through
 * the field mapping.
 */
#include "tutorial/FeatureMatrix.h"

#include <array>

namespace drift {

namespace {
// Follows the order of the struct's fields, not the enum's, which is why LeftSide comes before
// Skills.
constexpr std::array<Feature, 6> kFieldOrder = {Feature::TopRight, Feature::TopLeft,  Feature::BottomBar,
                                                Feature::LeftSide, Feature::Skills,   Feature::MineButton};
}

// Reports that a group differs, not which way. Comparing an empty matrix with one that has play
// and leftSide set gives BottomBar, then Skills; ask GetValueForFeature for the new state.
std::vector<Feature> FeatureMatrix::FindAllChangedFeatures(const FeatureMatrix& other) const {
    std::vector<Feature> changed;
    for (Feature f : kFieldOrder)
        if (GetValueForFeature(f) != other.GetValueForFeature(f)) changed.push_back(f);
    return changed;
}

bool FeatureMatrix::GetValueForFeature(Feature feature) const {
    switch (feature) {
        case Feature::TopRight: return topRight;
        case Feature::TopLeft: return topLeft;
        case Feature::BottomBar: return play;
        case Feature::LeftSide: return bottomBar;
        case Feature::Skills: return leftSide;
        case Feature::MineButton: return mine;
        default: return false;
    }
}

}  // namespace drift
