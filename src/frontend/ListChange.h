#pragma once
// Where the picture of a draw list differs from that of an earlier list: the boxes of the triangles
// one of them draws and the other does not. Each command's triangles are matched from both ends; the
// unmatched ones in between, of either list, are the change. Every pixel outside their boxes gets
// the same writes in the same order from both lists, so redrawing a kept picture inside the boxes
// alone gives the new list's picture. Lists whose commands differ in number, texture, clip or
// callback are not compared: their pictures may differ anywhere.
#include <optional>
#include <vector>

#include "frontend/TileCover.h"

struct ImDrawList;

namespace drift {

class DrawListCopy;

class ListChange {
public:
    // Boxes this near each other are drawn as one.
    static constexpr int kNear = 16;
    static constexpr int kMaxAreas = 4;
    // The changed areas of a width x height output (whole pixels, clamped to it; near ones merged,
    // at most kMaxAreas); empty when both lists draw the same. Nothing when they cannot be compared.
    static std::optional<std::vector<TileRect>> Between(const DrawListCopy& before, const ImDrawList& after, int width,
                                                        int height);
};

}  // namespace drift
