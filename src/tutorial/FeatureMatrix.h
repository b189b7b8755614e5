#pragma once
// The six interface groups a tutorial stage shows. The middle three field names do not match the
// groups they switch (play: BottomBar, bottomBar: LeftSide, leftSide: Skills); stage data is written
// against the field names, so this mapping binds.
#include <vector>

#include "tutorial/Feature.h"

namespace drift {

struct FeatureMatrix {
    bool topRight = false;
    bool topLeft = false;
    bool play = false;
    bool bottomBar = false;
    bool leftSide = false;
    bool mine = false;

    FeatureMatrix() = default;
    FeatureMatrix(bool set, bool cur, bool go, bool ad, bool skill, bool mineButton)
        : topRight(set), topLeft(cur), play(go), bottomBar(ad), leftSide(skill), mine(mineButton) {}

    static FeatureMatrix GetEmptyMatrix() { return {}; }

    // Groups whose switch differs from other's, in the order TopRight, TopLeft, BottomBar, LeftSide,
    // Skills, MineButton.
    std::vector<Feature> FindAllChangedFeatures(const FeatureMatrix& other) const;
    // The switch of a group; None, Any, All and anything else: false.
    bool GetValueForFeature(Feature feature) const;

    bool operator==(const FeatureMatrix&) const = default;
};

}  // namespace drift
