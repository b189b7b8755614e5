#pragma once
// The expedition window's tiles, in reference pixels of the 1080x1920 canvas.
//   RewardTile (kRewardSize): EventRewardSlot; children Augment (AugmentDisplay with Symbol), Icon, Count.
//   ShipChoiceTile (kShipSize): EventShipSelection on a Button; children Picture, Name, Count, Combat,
//   Lock (the locked panel). The button calls the tile's Select.
#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"

namespace drift {

class EventTilePrefabs {
public:
    static constexpr Vec2 kRewardSize{220, 240};
    static constexpr Vec2 kShipSize{300, 340};

    static GameObject* RewardTile(Scene& scene, GameObject* parent);
    static GameObject* ShipChoiceTile(Scene& scene, GameObject* parent);
};

}  // namespace drift
