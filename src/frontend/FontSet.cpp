#include "frontend/FontSet.h"

#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace drift {

namespace {

constexpr float kBakedSizes[] = {13, 18, 26, 38, 56, 84};

// Latin-1 plus the few symbols the game's texts use (dashes, bullet, ellipsis, arrows, minus,
// triangles, stars, check and cross marks).
const ImWchar kRanges[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0x2030, 0x203A, 0x2190, 0x2195, 0x2212, 0x2212,
                           0x25B2, 0x25BC, 0x25CF, 0x25CF, 0x2605, 0x2606, 0x2713, 0x2718, 0};

std::string FontPath(const std::string& dir, const char* file) {
    std::filesystem::path p = std::filesystem::path(dir) / file;
    std::ifstream probe(p, std::ios::binary);
    if (!probe) throw std::runtime_error("font not found: " + p.string() + " (install fonts-dejavu-core)");
    return p.string();
}

}  // namespace

void FontSet::Load(const std::string& fontDir) {
#ifdef DRIFT_FONT_DIR
    const std::string dir = fontDir.empty() ? DRIFT_FONT_DIR : fontDir;
#else
    const std::string dir = fontDir.empty() ? "/usr/share/fonts/truetype/dejavu" : fontDir;
#endif
    const std::string regular = FontPath(dir, "DejaVuSans.ttf");
    const std::string bold = FontPath(dir, "DejaVuSans-Bold.ttf");
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    ImFontConfig cfg;
    cfg.OversampleH = 2;
    cfg.OversampleV = 1;
    for (float px : kBakedSizes) {
        ImFont* r = atlas->AddFontFromFileTTF(regular.c_str(), px, &cfg, kRanges);
        ImFont* b = atlas->AddFontFromFileTTF(bold.c_str(), px, &cfg, kRanges);
        if (!r || !b) throw std::runtime_error("font could not be loaded from " + dir);
        regular_.push_back({px, r});
        bold_.push_back({px, b});
    }
    if (!atlas->Build()) throw std::runtime_error("font atlas could not be built");
}

FontChoice FontSet::Pick(float pixels, bool bold) const {
    const std::vector<Baked>& set = bold ? bold_ : regular_;
    if (set.empty()) return {};
    // A slightly smaller bake scaled up a little still looks crisp; far below it blurs.
    for (const Baked& b : set)
        if (b.pixels >= pixels * 0.92f) return {b.font, pixels};
    return {set.back().font, pixels};
}

}  // namespace drift
