#pragma once
// The expeditions: the EventController (root "EventController", the story from data/expeditions.json),
// its alert on the HUD and its two screens, in reference pixels:
//   Canvas/HUD/ExpeditionAlert            (-470, -305), 100x100, the rocket; shown when the alert is up
//   Canvas/Screens/ExpeditionWindow       Title, Body (a tap on it shows the rest at once), and the
//     sections Options (Option0..2), Ships (Slot0..4, Chance, DeployButton, RetreatButton),
//     Rewards (Tiles: Reward0..), Losses (Rows/Lost0..4 with Ship and Count, SalvageLabel, Salvaged) and
//     Close (CloseButton). The back key does not close it: an expedition ends through its own buttons.
//   Canvas/Screens/ExpeditionShips        title, CloseButton and Grid with one tile per ship type
//     (Ship0.., made when a slot is first tapped)
#include "platform/engine/Scene.h"

namespace drift {

struct MainSceneParts;
struct SceneContent;

class ExpeditionsBuilder {
public:
    static constexpr int kOptionButtons = 3;
    static constexpr int kLostRows = 5;

    static void Build(Scene& scene, const SceneContent& content, MainSceneParts& parts);
};

}  // namespace drift
