#pragma once
// The field panels, under Canvas/Screens (after the screens of ScreensBuilder), and their HUD buttons:
//   Canvas/Screens/OutpostMenu      Title (the outpost's name), CloseButton, Earning, Cargo/Bar/Tier0..4,
//                                   Slots/Slot0..Slot11 (each with Ship, Number and Pick, the corner
//                                   button that opens the ship picker for it), UpgradeButton (Label,
//                                   Coin, Cost), Composition/Tier0..Tier4 (Label), Augments/Augment0..4
//                                   (each with Display/Outline and Display/Symbol), AugmentTextLeft,
//                                   AugmentTextRight, ShipsButton (slot 0's picker), ViewButton (camera)
//   Canvas/Screens/AsteroidScreen   Title, CloseButton, AsteroidMenu/SortButton (Label) and
//                                   AsteroidMenu/Scroll/List with one row Slot<k> per asteroid k
//   Canvas/Screens/OutpostUI        Title, CloseButton, SortButton (Label), Scroll/List with one row
//                                   Tab<k> per outpost k
//   Canvas/HUD/AsteroidsButton (-270, -715), Canvas/HUD/OutpostsButton (270, -715)
// Then the ship picker (ShipPickerBuilder). It installs the game manager's outpost hooks (open the panel, set up each new marker) and gives the
// ship catalogue the panel to refresh after a pick. Every screen starts closed.
#include "platform/engine/Scene.h"

namespace drift {

struct MainSceneParts;
class OutpostMenu;

class PanelsBuilder {
public:
    static void Build(Scene& scene, MainSceneParts& parts);

private:
    static OutpostMenu* BuildOutpostMenu(Scene& scene, MainSceneParts& parts);
    static void BuildOutpostSlots(Scene& scene, OutpostMenu* menu);
    static void BuildOutpostAugments(Scene& scene, OutpostMenu* menu);
    static void BuildAsteroidScreen(Scene& scene, MainSceneParts& parts);
    static void BuildOutpostList(Scene& scene, MainSceneParts& parts);
    static void WireHooks(MainSceneParts& parts, OutpostMenu* menu);
};

}  // namespace drift
