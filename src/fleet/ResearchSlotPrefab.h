#pragma once
// The research screen's rows, in reference pixels of the 1080x1920 portrait screen.
//
// Build makes one ResearchSlot row, kRowWidth x kRowHeight. Children, by name:
//   Icon (Image)   Title   Description   LevelText   ResearchButton (Button) with CostText and TimeText
// The button starts the row's research. BuildList makes the list the rows go under: full width,
// stacking from the top and growing to fit, for the content of a vertical scroll view.
#include "platform/engine/Scene.h"

namespace drift {

class ResearchSlotPrefab {
public:
    static constexpr float kRowWidth = 1040;
    static constexpr float kRowHeight = 220;
    static constexpr float kSpacing = 16;

    static GameObject* Build(Scene& scene, GameObject* parent);
    static Prefab Recipe() { return &ResearchSlotPrefab::Build; }
    static GameObject* BuildList(Scene& scene, GameObject* parent);
};

}  // namespace drift
