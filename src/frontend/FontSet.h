#pragma once
// The game's type: DejaVu Sans, regular and bold, baked into the ImGui atlas at a few pixel sizes.
// Pick() returns the baked font closest above a wanted size and the size to draw it at, so text
// stays sharp from a small window up to a high-DPI one. Each file is read once for all its sizes,
// and nothing of the files is kept once the atlas is built.
#include <string>
#include <vector>

struct ImFont;

namespace drift {

struct FontChoice {
    ImFont* font = nullptr;
    float size = 0;  // pixels to draw at
};

class FontSet {
public:
    // Adds the fonts to the current ImGui context's atlas. Throws std::runtime_error naming the file
    // when a font cannot be read. fontDir empty: the build's DejaVu folder.
    void Load(const std::string& fontDir = "");
    FontChoice Pick(float pixels, bool bold) const;
    bool loaded() const { return !regular_.empty(); }
    // Font files read from disk by Load.
    int fileReads() const { return fileReads_; }

private:
    struct Baked {
        float pixels;
        ImFont* font;
    };
    std::vector<Baked> regular_, bold_;
    int fileReads_ = 0;
};

}  // namespace drift
