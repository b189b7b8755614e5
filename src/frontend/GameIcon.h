#pragma once
// The program's icon, drawn with the game's own art: the mining station burning its laser into an
// asteroid on a rounded tile of deep space. Small sizes leave out what would only blur (stars, the
// skiff, the wings' detail) and draw what is left larger, so the picture still reads at 16 px.
#include <imgui.h>

#include <cstdint>
#include <vector>

namespace drift {

class GameIcon {
public:
    // The sizes the icon is installed at (the hicolor theme's usual ones).
    static constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

    // Draws the icon for a picture of `size` pixels into a square of `scale * size` output pixels at
    // the origin (scale > 1: drawn larger, to be averaged down).
    static void Draw(ImDrawList* dl, int size, float scale);
    // How much of the pixel centred at (x, y) the tile covers, 0..1, in a picture of `size` pixels:
    // the icon's alpha. Everything drawn lies inside the tile.
    static float TileCoverage(float x, float y, int size);
    // The icon as RGBA (row by row from the top, straight alpha), drawn offscreen with SDL's software
    // renderer. Throws std::runtime_error when SDL cannot make the picture.
    static std::vector<uint8_t> Render(int size);
};

}  // namespace drift
