#include "frontend/FontSet.h"

#include <imgui.h>

#include <filesystem>
#include <stdexcept>

#include "frontend/FontFiles.h"

namespace drift {

namespace {

constexpr float kBakedSizes[] = {13, 18, 26, 38, 56, 84};
constexpr float kPlainFrom = 38;

// Latin-1 plus the few symbols the game's texts use (dashes, bullet, ellipsis, arrows, minus,
// triangles, stars, check and cross marks).
const ImWchar kRanges[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0x2030, 0x203A, 0x2190, 0x2195, 0x2212, 0x2212,
                           0x25B2, 0x25BC, 0x25CF, 0x25CF, 0x2605, 0x2606, 0x2713, 0x2718, 0};
// The large sizes (titles, counters, big buttons) carry the game's texts, which are plain ASCII, and
// what a player types (Latin-1): the symbols are left out there, where each glyph costs the most.
const ImWchar kLargeRanges[] = {0x0020, 0x00FF, 0};

}  // namespace

void FontSet::Load(const std::string& fontDir) {
#ifdef DRIFT_FONT_DIR
    const std::string dir = fontDir.empty() ? DRIFT_FONT_DIR : fontDir;
#else
    const std::string dir = fontDir.empty() ? "/usr/share/fonts/truetype/dejavu" : fontDir;
#endif
    // Each file is read once and every baked size of it shares the bytes; they are let go once the
    // atlas is built (the glyphs are then in its picture).
    FontFiles files;
    std::vector<unsigned char>& regular = files.Get((std::filesystem::path(dir) / "DejaVuSans.ttf").string());
    std::vector<unsigned char>& bold = files.Get((std::filesystem::path(dir) / "DejaVuSans-Bold.ttf").string());
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    // No mouse cursors are drawn; a picture only as tall as its glyphs need.
    atlas->Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoPowerOfTwoHeight;
    ImFontConfig cfg;
    cfg.OversampleV = 1;
    cfg.FontDataOwnedByAtlas = false;
    for (float px : kBakedSizes) {
        // Sideways oversampling sharpens small glyphs placed between pixels; large ones gain nothing
        // from it but twice the texture.
        cfg.OversampleH = px < kPlainFrom ? 2 : 1;
        const ImWchar* ranges = px < kPlainFrom ? kRanges : kLargeRanges;
        ImFont* r = atlas->AddFontFromMemoryTTF(regular.data(), int(regular.size()), px, &cfg, ranges);
        ImFont* b = atlas->AddFontFromMemoryTTF(bold.data(), int(bold.size()), px, &cfg, ranges);
        if (!r || !b) throw std::runtime_error("font could not be loaded from " + dir);
        regular_.push_back({px, r});
        bold_.push_back({px, b});
    }
    if (!atlas->Build()) throw std::runtime_error("font atlas could not be built");
    // What the build read (the configurations pointing at the file bytes) goes before the bytes do.
    atlas->ClearInputData();
    fileReads_ = files.reads();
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
