#pragma once
// The renderer's current target as RGBA bytes, and how far two such pictures are apart (colour
// channels only), for the tests that compare pictures.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace drift::test {

inline std::vector<uint8_t> ReadTarget(SDL_Renderer* r, int width, int height) {
    std::vector<uint8_t> px(size_t(width) * size_t(height) * 4);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, px.data(), width * 4);
    return px;
}

inline int MaxDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int most = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (i % 4 != 3) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
    return most;
}

inline double MeanDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (i % 4 != 3) sum += std::abs(int(a[i]) - int(b[i]));
    return a.empty() ? 0 : sum / double(a.size() / 4 * 3);
}

}  // namespace drift::test
