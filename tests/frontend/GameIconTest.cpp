/*
 * Renders the game's icon at each of its sizes and measures the pixels for opacity, colour and
 * contrast. Places are given as shares of the picture, so the same spots are tested at every size;
 * single pixels are read first and then averaged over boxes or counted. The tile's edge coverage
 * is also checked on its own, without a picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frontend/GameIcon.h"
#include "frontend/OffscreenTarget.h"

namespace drift {
namespace {

struct Pixel {
    float r, g, b, a;
    // Relative luminance of the sRGB colour, as contrast ratios are measured.
    float Luminance() const {
        // Undoes the sRGB curve, since the weights below apply to linear light; the lowest values
        // lie on its straight part.
        auto lin = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
    }
};

// Reads four bytes per pixel, row by row from the top. A share of 1 is held to the last pixel, but
// nothing holds a negative one, so u and v must be at least 0.
Pixel At(const std::vector<uint8_t>& rgba, int size, float u, float v) {
    const int x = std::min(size - 1, int(u * float(size))), y = std::min(size - 1, int(v * float(size)));
    const uint8_t* p = &rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Mean colour over a box given in shares of the picture (at least the pixel at its corner).
Pixel Mean(const std::vector<uint8_t>& rgba, int size, float u0, float v0, float u1, float v1) {
    const int x0 = int(u0 * float(size)), y0 = int(v0 * float(size));
    // A box narrower than a pixel can start and end in the same column or row; without the extra
    // one the count would be 0 and the mean a division by zero.
    const int x1 = std::max(x0 + 1, int(u1 * float(size))), y1 = std::max(y0 + 1, int(v1 * float(size)));
    Pixel sum{0, 0, 0, 0};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Aims at the pixel's centre, so rounding in the division cannot slip into the
            // neighbouring pixel.
            const Pixel p = At(rgba, size, (float(x) + 0.5f) / float(size), (float(y) + 0.5f) / float(size));
            sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
        }
    const float n = float((x1 - x0) * (y1 - y0));
    return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

float Contrast(const Pixel& a, const Pixel& b) {
    const float la = a.Luminance(), lb = b.Luminance();
    // The order of the two does not matter: the lighter goes on top, so the result is at least 1.
    // The 0.05 also keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST(GameIcon, EverySizeIsATileOnClearCornersWithRockStationAndLaserReadable) {
    for (const int size : GameIcon::kSizes) {
        SCOPED_TRACE("size " + std::to_string(size));
        const std::vector<uint8_t> icon = GameIcon::Render(size);
        ASSERT_EQ(icon.size(), size_t(size) * size_t(size) * 4);
        // Written before the checks on its look, so an icon that fails them can still be opened.
        WritePng(std::string(DRIFT_TEST_OUTPUT_DIR) + "/icon_" + std::to_string(size) + ".png", size, size, icon);

        EXPECT_EQ(At(icon, size, 0, 0).a, 0) << "the tile's rounded corner leaves the corner clear";
        // Exactly 1 means the byte is 255; even slight transparency would fail.
        EXPECT_EQ(At(icon, size, 0.5f, 0.5f).a, 1) << "the tile itself is opaque";

        // The rock (its plain left flank) stands out from the sky above it, even at 16 px.
        const Pixel rock = Mean(icon, size, 0.22f, 0.60f, 0.30f, 0.70f), sky = Mean(icon, size, 0.08f, 0.22f, 0.16f, 0.30f);
        EXPECT_GT(rock.r, rock.b) << "a brown rock";
        EXPECT_GT(sky.b, sky.r) << "a blue sky";
        EXPECT_GE(Contrast(rock, sky), 3.0f);

        // The station's hot core and the laser: warm and bright in the upper right half.
        int warm = 0;
        for (int y = 0; y < size / 2; ++y)
            for (int x = size / 2; x < size; ++x) {
                const Pixel p = At(icon, size, (float(x) + 0.5f) / float(size), (float(y) + 0.5f) / float(size));
                if (p.r > 0.6f && p.r > p.b + 0.25f) ++warm;
            }
        // The share asked for is one pixel in 400, 163 at size 256; at size 16 that rounds down to
        // 0, so at least two are required.
        EXPECT_GE(warm, std::max(2, size * size / 400)) << "the station's core and laser";
        const Pixel core = Mean(icon, size, 0.69f, 0.25f, 0.75f, 0.32f);
        EXPECT_TRUE(core.r > 0.5f && core.r > core.b + 0.2f) << "the station's glowing core in the upper right: "
                                                               << core.r << " " << core.g << " " << core.b;
    }
}

TEST(GameIcon, IsTheSamePictureEveryTime) {
    EXPECT_EQ(GameIcon::Render(32), GameIcon::Render(32));
}

TEST(GameIcon, TileCoverageIsWholeInsideNoneOutsideAndHalfOnItsEdge) {
    EXPECT_FLOAT_EQ(GameIcon::TileCoverage(8, 8, 16), 1);
    EXPECT_FLOAT_EQ(GameIcon::TileCoverage(0.5f, 0.5f, 16), 0) << "in the rounded corner";
    EXPECT_FLOAT_EQ(GameIcon::TileCoverage(8, 0, 16), 0.5f) << "the top edge of a small icon is the picture's";
    // Large icons keep a margin: the tile's top edge is 4 % down.
    EXPECT_FLOAT_EQ(GameIcon::TileCoverage(128, 0.5f, 256), 0);
    // The edge lies at 10.24 pixels, between two rows; the tolerance allows for 0.04 having no
    // exact float value.
    EXPECT_NEAR(GameIcon::TileCoverage(128, 256 * 0.04f, 256), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace drift
