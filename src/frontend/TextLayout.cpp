/*
 * Turns a label's runs into positioned fragments and keeps the results between frames. Lay splits
 * the runs into tokens once, then LayAt breaks them into lines at a given scale and reports
 * whether they fit; Lay repeats that at smaller scales until they do or the lower limit is passed.
 * TextLayoutCache calls Lay only for a key it does not hold, and EndFrame has to be called once a
 * frame for its ageing to work.
 */
#include "frontend/TextLayout.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <functional>

#include "frontend/FontSet.h"

namespace drift {

namespace {

// Points into the caller's runs without copying, so those must outlive the tokens.
struct Token {
    const TextRun* run;
    size_t begin, end;  // bytes in run->text
    bool space, newline;
};

// Splits into words, stretches of spaces and single newlines: "Hi  there" gives "Hi", two spaces,
// "there". A run's end also ends a token, so a word with markup inside can wrap at that point.
// Comparing bytes is enough for UTF-8, where no multi-byte character contains a space or newline
// byte.
std::vector<Token> Tokenise(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    for (const TextRun& r : runs) {
        const std::string& s = r.text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                out.push_back({&r, i, i + 1, false, true});
                ++i;
                continue;
            }
            bool space = s[i] == ' ';
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
            out.push_back({&r, i, j, space, false});
            i = j;
        }
    }
    return out;
}

// While a line is being filled, each fragment's offset.x counts from the line's start; alignment
// is added at the end.
struct Line {
    std::vector<TextFragment> frags;
    float width = 0, height = 0;
};

// Weight is chosen from the unscaled size, so bold text stays bold when it is shrunk to fit.
FontChoice FontFor(const TextRun& r, const TextBox& box, const FontSet& fonts, float scale) {
    return fonts.Pick(r.size * box.pixelsPerUnit * scale, r.size >= TextLayout::kBoldFrom);
}

float Measure(const FontChoice& f, const char* b, const char* e) {
    return f.font ? f.font->CalcTextSizeA(f.size, FLT_MAX, 0, b, e).x : 0;
}

// Lays the tokens out at one scale; `overflow` tells whether anything stuck out of the box.
LaidText LayAt(const std::vector<Token>& tokens, const TextBox& box, const FontSet& fonts, float scale,
               bool& overflow) {
    overflow = false;
    std::vector<Line> lines(1);
    auto lineFor = [&](const TextRun& r) {
        FontChoice f = FontFor(r, box, fonts, scale);
        lines.back().height = std::max(lines.back().height, f.size * 1.18f);
    };
    for (const Token& t : tokens) {
        const TextRun& r = *t.run;
        if (t.newline) {
            // Gives the line a height even if it holds nothing, so a blank line between two
            // newlines takes up its space.
            lineFor(r);
            lines.emplace_back();
            continue;
        }
        FontChoice f = FontFor(r, box, fonts, scale);
        const char* b = r.text.data() + t.begin;
        const char* e = r.text.data() + t.end;
        float w = Measure(f, b, e);
        Line* line = &lines.back();
        // In a 100 pixel box a line of 70 wraps before a word of 40, as 110 exceeds 100.5. An
        // empty line takes the word whatever its width, so an overlong word does not leave a blank
        // line above it.
        if (!t.space && line->width + w > box.width + 0.5f && !line->frags.empty()) {
            // Wrap: trailing spaces of the full line do not count.
            while (!line->frags.empty() && line->frags.back().text.find_first_not_of(' ') == std::string::npos) {
                line->width -= Measure({line->frags.back().font, line->frags.back().size},
                                       line->frags.back().text.data(),
                                       line->frags.back().text.data() + line->frags.back().text.size());
                line->frags.pop_back();
            }
            lines.emplace_back();
            // Adding a line may move the vector's storage, so the pointer has to be fetched again.
            line = &lines.back();
        }
        if (t.space && line->frags.empty() && lines.size() > 1) continue;  // no leading space after a wrap
        if (!t.space && w > box.width + 0.5f) overflow = true;
        line->frags.push_back({std::string(b, e), f.font, f.size, r.color, {line->width, 0}});
        line->width += w;
        line->height = std::max(line->height, f.size * 1.18f);
    }
    LaidText out;
    out.scale = scale;
    float y = 0, maxW = 0;
    for (Line& l : lines) {
        // Covers a last line with no tokens, as after a closing newline; it borrows the first
        // run's height.
        if (l.height == 0 && !tokens.empty()) l.height = tokens.front().run->size * box.pixelsPerUnit * scale * 1.18f;
        float x0 = 0;
        if (box.alignment == TextAlignment::Center) x0 = (box.width - l.width) * 0.5f;
        if (box.alignment == TextAlignment::Right) x0 = box.width - l.width;
        // The 0.09 is half of the 0.18 line spacing. Beside a 40 pixel run (line height 47.2), a
        // 20 pixel run starts 23.6 * 0.8 + 1.8 = 20.7 down and the large one 3.6.
        for (TextFragment& f : l.frags) {
            // Smaller runs sit on the line's baseline, not its top.
            f.offset = {x0 + f.offset.x, y + (l.height - f.size * 1.18f) * 0.8f + f.size * 0.09f};
            out.fragments.push_back(std::move(f));
        }
        y += l.height;
        maxW = std::max(maxW, l.width);
    }
    out.size = {maxW, y};
    // The slack avoids shrinking for a slight excess: a box of 100 accepts up to 109.
    if (y > box.height * 1.08f + 1) overflow = true;
    return out;
}

uint64_t Mix(uint64_t h, uint64_t v) { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }
uint64_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

}  // namespace

LaidText TextLayout::Lay(const std::vector<TextRun>& runs, const TextBox& box, const FontSet& fonts) {
    std::vector<Token> tokens = Tokenise(runs);
    if (tokens.empty()) return {};
    bool overflow = false;
    float scale = 1;
    LaidText laid = LayAt(tokens, box, fonts, scale, overflow);
    // The scale steps through 0.9, 0.81, 0.73, 0.66, 0.59 and 0.53, where the loop ends. Text
    // still too large then is returned as it is.
    while (overflow && scale > 0.55f) {
        scale *= 0.9f;
        laid = LayAt(tokens, box, fonts, scale, overflow);
    }
    return laid;
}

// Whatever affects the layout of a label must be mixed into the key, or a change to it would keep
// showing the old layout. The returned reference survives later insertions but not the entry's
// removal in EndFrame.
const LaidText& TextLayoutCache::Get(const Text& text, const TextBox& box, const FontSet& fonts) {
    uint64_t h = std::hash<std::string>{}(text.text);
    for (float f : {text.color.r, text.color.g, text.color.b, text.color.a, text.fontSize, box.width, box.height,
                    box.pixelsPerUnit})
        h = Mix(h, Bits(f));
    h = Mix(h, uint64_t(text.alignment) * 2 + (text.richText ? 1 : 0));
    Entry& e = entries_[h];
    if (e.lastFrame == 0) e.laid = TextLayout::Lay(text.Runs(), box, fonts);
    // Storing frame_ + 1 keeps 0 free to mean a new entry, even in the first frame.
    e.lastFrame = frame_ + 1;
    return e.laid;
}

void TextLayoutCache::EndFrame() {
    ++frame_;
    // Sweeps every 64th frame. An entry last used when frame_ was 10 holds 11 and goes at frame
    // 320, the first sweep past 311.
    if (frame_ % 64 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second.lastFrame + 300 < frame_ ? entries_.erase(it) : std::next(it);
}

}  // namespace drift
