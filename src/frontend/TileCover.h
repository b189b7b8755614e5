#pragma once
// The part of a width x height output a draw list can touch, as rows of square tiles: each
// triangle's bounding box inside its command's clip, rounded out to whole tiles. A layer drawn
// once into a picture is put back only there, not over the whole output.
#include <vector>

struct ImDrawList;

namespace drift {

struct TileRect {
    int x, y, w, h;
    bool operator==(const TileRect&) const = default;
};

class TileCover {
public:
    static constexpr int kTile = 32;
    // One rectangle per run of touched tiles in a row, top to bottom, left to right; clamped to the output.
    static std::vector<TileRect> Of(const ImDrawList& list, int width, int height, int tile = kTile);
};

}  // namespace drift
