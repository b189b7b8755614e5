#pragma once
// The ship picker screen, under Canvas/Screens (after the outpost panel):
//   Canvas/Screens/ShipSelection   Title, CloseButton, Grid/Ship0..Ship<n-1> (each with Picture, Name,
//                                  Count, Lock), SelectionName, Stats (Speed, Mine, Efficiency,
//                                  Capacity), BuyButton (Label, Coin, Cost), EquipButton (Label)
// The outpost panel's slots get a "Pick" corner button that opens it for that slot; the slot's own
// button keeps opening the ship catalogue.
#include "platform/engine/Scene.h"

namespace drift {

struct MainSceneParts;
class OutpostMenu;
class ShipSelection;

class ShipPickerBuilder {
public:
    static ShipSelection* Build(Scene& scene, MainSceneParts& parts, OutpostMenu* menu);

    // One tile: a ShipSlot on a pressable background.
    static GameObject* BuildTile(Scene& scene, GameObject* parent);

    static constexpr int kColumns = 4;
    static constexpr float kTileWidth = 240, kTileHeight = 300;
};

}  // namespace drift
