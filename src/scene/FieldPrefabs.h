#pragma once
// Recipes of the field's repeated objects, as the game manager instantiates them:
//   Asteroid      an Asteroid (its Rock, OutpostAnchor, StationAnchor and TutorialAnchor children are
//                 made when it wakes); the template's data is applied after.
//   ScanPanel     a world-space ScanResults (reference pixels under the world canvas): Content/
//                 ScanButton, Content/MineButton, Content/Composition with Tier0..Tier4 lines and
//                 BuildButton (its Cost label); the content sits `offset` below the asteroid.
//   OutpostMarker a world-space OutpostButton with its Button, `offset` above the outpost (made by
//                 PanelPrefabs).
//   GainLabel     a short-lived "+12" label.
#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"

namespace drift {

class FieldPrefabs {
public:
    static GameObject* BuildAsteroid(Scene& scene, GameObject* parent);
    static Prefab ScanPanel(Vec2 offset);
    static Prefab OutpostMarker(Vec2 offset);
    static Prefab GainLabel(float fontSize);

    // World panels are read from the field's first view (the camera's size 19 at 540x960 shows a
    // reference pixel of the world canvas as 0.19 output pixels): texts of 60 and more read at
    // 11 px and above.
    static constexpr float kWorldFontSize = 62;
    static constexpr float kWorldSmallFontSize = 60;
    static constexpr float kScanPanelWidth = 560;
    static constexpr float kTierLineHeight = 70;
};

}  // namespace drift
