#pragma once
// The augment window and its ways in, under Canvas (after the field panels):
//   Canvas/HUD/AugmentsButton (470, 470)    opens the window to browse and craft (under the gem
//                                           counter and the shop: lower on the right edge the first
//                                           ring's panels reach it in some fields)
//   Canvas/Screens/AugmentSelectionMenu     title, CloseButton, Lists/<Effect> (Caption and five
//                                           tiles Tier0..Tier4, made at first opening: Outline,
//                                           Symbol, TierName, Count), CraftAllButton, MoreButton
//                                           (the gem shop; browsing only), NoneButton (slot only)
//   Canvas/Screens/AugmentPopup             Panel with Display (Outline, Symbol), Name, Description,
//                                           Count, Cost (CostDisplay, Gem, Text), CraftButton,
//                                           AssignButton (slot only), CloseButton
// The outpost panel's augment slots open the window for their slot, and the window redraws the
// panel after a choice.
#include "platform/engine/Scene.h"

namespace drift {

class AugmentSelectionMenu;
struct MainSceneParts;

class AugmentsBuilder {
public:
    static AugmentSelectionMenu* Build(Scene& scene, MainSceneParts& parts);
    static GameObject* BuildTile(Scene& scene, GameObject* parent);

    static constexpr float kTileWidth = 180;
    static constexpr float kTileHeight = 200;

private:
    static void BuildPopup(Scene& scene, MainSceneParts& parts, AugmentSelectionMenu* menu);
};

}  // namespace drift
