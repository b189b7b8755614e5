#pragma once
// Recipes of the field panels' repeated objects, in reference pixels (y up, centres relative to the
// parent's centre). Children by name:
//   OutpostMarker  (world canvas) an OutpostButton; Button (the pressable body, `offset` above the
//                  outpost, a vertical layout) with Name, TierBar/Tier0..Tier4 and Cargo.
//   AsteroidSlot   a kRowWidth x kSlotHeight row with an AsteroidSlot: Picture, Target, Name, Distance,
//                  Status, Content/Bar/Tier0..Tier4, Content/Numbers/Tier0..Tier4, ScanButton,
//                  SkipScanButton (Label, Cost), ScanPercent, BuildButton (Label, Cost), OpenButton,
//                  MineButton. Every button is bound to its slot action.
//   OutpostTab     a kRowWidth x kTabHeight row with an OutpostTab whose own Button selects it: Name,
//                  Earning, Level, TierBar/Tier0..Tier4, Augments/Augment0..Augment4.
// Tier bars are drawn rarest at the back, so Tier0 (the smallest fill) shows on top.
#include <array>
#include <string>

#include "core/Tier.h"
#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"

namespace drift {

class Image;

class PanelPrefabs {
public:
    static constexpr float kRowWidth = 1040;
    static constexpr float kSlotHeight = 250;
    static constexpr float kTabHeight = 200;

    static Prefab OutpostMarker(Vec2 offset);
    static Prefab AsteroidSlot();
    static Prefab OutpostTab();

    // A "TierBar"-style block: Tier4 .. Tier0 horizontal fill images of the given size, coloured by
    // the scene's tier colours (white before they are loaded). Returns the images in tier order.
    static std::array<Image*, kTierCount> TierBar(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre,
                                         Vec2 size);
};

}  // namespace drift
