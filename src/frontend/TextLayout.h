#pragma once
// Lays out a label's runs (Text::Runs: colour and size markup applied) inside its rectangle: words
// wrap at the rectangle's width, newlines break, each line is aligned left, centred or right, and
// the block is centred vertically. Text that does not fit is scaled down (to about half) rather than
// cut off. Sizes are in output pixels.
#include <imgui.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/widgets/Text.h"

namespace drift {

class FontSet;

struct TextFragment {
    std::string text;
    ImFont* font = nullptr;
    float size = 0;  // pixels
    Color colour;
    ImVec2 offset;   // top-left, from the top-left of the laid-out block
};

struct LaidText {
    std::vector<TextFragment> fragments;
    ImVec2 size;        // of the block
    float scale = 1;    // applied to fit
};

struct TextBox {
    float width = 0, height = 0;  // pixels
    TextAlignment alignment = TextAlignment::Center;
    float pixelsPerUnit = 1;      // output pixels per reference pixel of the run sizes
};

class TextLayout {
public:
    static LaidText Lay(const std::vector<TextRun>& runs, const TextBox& box, const FontSet& fonts);
    // Runs of this size (reference pixels) and above are set in bold.
    static constexpr float kBoldFrom = 34;
};

// Keeps layouts between frames; a label is laid out again only when what it shows changes.
class TextLayoutCache {
public:
    const LaidText& Get(const Text& text, const TextBox& box, const FontSet& fonts);
    // Forgets layouts not asked for in the last few hundred frames.
    void EndFrame();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        LaidText laid;
        uint64_t lastFrame = 0;
    };
    std::unordered_map<uint64_t, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace drift
