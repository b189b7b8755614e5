#pragma once
// The daily calendar's tiles, in reference pixels of the 1080x1920 portrait screen.
//
// Build makes one DailyRewardTile, kTileWidth x kTileHeight, a button bound to Select. Children, by
// name: Outline (today's frame), Glow, Icon, Title, Grey (the cover of days to come), Check.
// BuildGrid makes the grid the tiles go under: kColumns a row, from the top.
#include "platform/engine/Scene.h"

namespace drift {

class DailyRewardTilePrefab {
public:
    static constexpr float kTileWidth = 240;
    static constexpr float kTileHeight = 300;
    static constexpr float kSpacing = 20;
    static constexpr int kColumns = 4;

    static GameObject* Build(Scene& scene, GameObject* parent);
    static Prefab Recipe() { return &DailyRewardTilePrefab::Build; }
    static GameObject* BuildGrid(Scene& scene, GameObject* parent, Vec2 centre, float height);
};

}  // namespace drift
