/*
 * Finds which parts of the output a draw list may touch, as rectangles made of whole tiles cut at
 * the output's edge. It marks the tiles under each triangle's clipped bounding box, then joins
 * marked neighbours in a row into one rectangle. The result can cover more than is drawn, since a
 * thin diagonal triangle marks its whole box.
 */
#include "frontend/TileCover.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace drift {

std::vector<TileRect> TileCover::Of(const ImDrawList& list, int width, int height, int tile) {
    std::vector<TileRect> rects;
    if (width <= 0 || height <= 0 || tile <= 0) return rects;
    // Rounds up so a partial tile counts: 100 pixels with tiles of 32 give 4 columns.
    const int cols = (width + tile - 1) / tile, rows = (height + tile - 1) / tile;
    std::vector<char> touched(size_t(cols) * size_t(rows), 0);
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.ElemCount == 0 || cmd.UserCallback) continue;
        // Clamping to the output also keeps the tile indices below from going negative.
        const float cx0 = std::max(cmd.ClipRect.x, 0.0f), cy0 = std::max(cmd.ClipRect.y, 0.0f);
        const float cx1 = std::min(cmd.ClipRect.z, float(width)), cy1 = std::min(cmd.ClipRect.w, float(height));
        if (cx1 <= cx0 || cy1 <= cy0) continue;
        // Indices are relative to the command's own vertex offset.
        const ImDrawVert* v = list.VtxBuffer.Data + cmd.VtxOffset;
        const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
        for (unsigned i = 0; i + 3 <= cmd.ElemCount; i += 3) {
            const ImVec2 a = v[idx[i]].pos, b = v[idx[i + 1]].pos, c = v[idx[i + 2]].pos;
            // A pixel is drawn when its centre is inside: the box widened by a pixel is safe.
            const float x0 = std::max(std::min({a.x, b.x, c.x}) - 1, cx0), x1 = std::min(std::max({a.x, b.x, c.x}) + 1, cx1);
            const float y0 = std::max(std::min({a.y, b.y, c.y}) - 1, cy0), y1 = std::min(std::max({a.y, b.y, c.y}) + 1, cy1);
            // Written as negations so that a NaN bound is skipped too, before it is converted to
            // int.
            if (!(x1 > x0) || !(y1 > y0)) continue;
            // The last column is inclusive. With a width of 96 and tiles of 32, x1 = 96 gives 3,
            // which is cut to column 2.
            const int tx0 = int(x0) / tile, tx1 = std::min(int(std::ceil(x1)) / tile, cols - 1);
            const int ty0 = int(y0) / tile, ty1 = std::min(int(std::ceil(y1)) / tile, rows - 1);
            for (int ty = ty0; ty <= ty1; ++ty)
                std::fill(touched.begin() + ty * cols + tx0, touched.begin() + ty * cols + tx1 + 1, 1);
        }
    }
    for (int ty = 0; ty < rows; ++ty)
        for (int tx = 0; tx < cols;) {
            if (!touched[size_t(ty * cols + tx)]) {
                ++tx;
                continue;
            }
            const int start = tx;
            while (tx < cols && touched[size_t(ty * cols + tx)]) ++tx;
            // With tiles of 32 and a width of 100, marked columns 1 to 3 give x = 32 and a width
            // of min(128, 100) - 32 = 68.
            const int x = start * tile, y = ty * tile;
            rects.push_back({x, y, std::min(tx * tile, width) - x, std::min(y + tile, height) - y});
        }
    return rects;
}

}  // namespace drift
