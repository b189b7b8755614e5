#pragma once
// The achievements screen's rows, in reference pixels of the 1080x1920 portrait screen.
//
// Build makes one AchievementSlot row, kRowWidth x kRowHeight (the controller names it after its
// achievement). Children, by name:
//   Description   Current   Stars/Star0..4 (each a dim place with a lit "Lit" star inside)
//   ClaimButton (Button) with Label, Reward and GemIcon
// The claim button is bound to AchievementSlot::Claim. BuildList makes the list the rows go under:
// full width, stacking from the top and growing to fit, for the content of a vertical scroll view.
#include "platform/engine/Scene.h"

namespace drift {

class AchievementSlotPrefab {
public:
    static constexpr float kScreenWidth = 1080;
    static constexpr float kRowWidth = 1040;
    static constexpr float kRowHeight = 220;
    static constexpr float kRowSpacing = 16;
    static constexpr int kStars = 5;

    static GameObject* Build(Scene& scene, GameObject* parent);
    static Prefab Recipe() { return &AchievementSlotPrefab::Build; }
    static GameObject* BuildList(Scene& scene, GameObject* parent);
};

}  // namespace drift
