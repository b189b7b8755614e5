/*
 * Turns marked-up label text into runs of one colour and size. ParseMarkup scans for angle
 * brackets and hands plain stretches and tag bodies to a MarkupParser, which collects text in
 * pending_ and closes it into a run whenever a tag changes the style. Tags it refuses go back in
 * as literal text. Runs() and PlainText() both rest on this parse when richText is set, so what is
 * drawn and what is read agree.
 */
#include "platform/widgets/Text.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace drift {

namespace {

struct NamedEntry {
    const char* name;
    const char* hex;
};

constexpr std::array<NamedEntry, 16> kNamedColors{{
    {"black", "#000000"},   {"white", "#FFFFFF"},   {"red", "#FF0000"},     {"green", "#008000"},
    {"lime", "#00FF00"},    {"blue", "#0000FF"},    {"yellow", "#FFFF00"},  {"orange", "#FFA500"},
    {"purple", "#800080"},  {"cyan", "#00FFFF"},    {"aqua", "#00FFFF"},    {"magenta", "#FF00FF"},
    {"grey", "#808080"},    {"gray", "#808080"},    {"silver", "#C0C0C0"},  {"brown", "#A52A2A"},
}};

// The casts matter: std::tolower is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool ParseColorValue(std::string_view v, Color& out) {
    v = Unquote(v);
    if (!v.empty() && v[0] == '#') return Color::FromHex(std::string(v).c_str(), out);
    return Text::NamedColor(v, out);
}

bool ParseSizeValue(std::string_view v, float& out) {
    v = Unquote(v);
    if (v.empty()) return false;
    float f = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
    // The whole value must be consumed, so "24px" is refused although 24 parses. The comparison is
    // written to refuse NaN along with zero and negatives, and isfinite refuses infinity.
    if (ec != std::errc() || end != v.data() + v.size() || !(f > 0) || !std::isfinite(f)) return false;
    out = f;
    return true;
}

// Builds the runs while walking the text; the stacks hold what the open tags set.
class MarkupParser {
public:
    MarkupParser(Color base, float baseSize) : base_(base) {
        // The base entries stay at the bottom of both stacks for good, so back() is valid in
        // Flush.
        colors_.push_back(base);
        sizes_.push_back(baseSize);
    }

    void Literal(std::string_view s) { pending_.append(s); }

    // Applies the tag between '<' and '>' if it is one we know; false leaves it to be shown literally.
    bool Tag(std::string_view body) {
        // Colours and sizes have separate stacks, so a closing tag ends the latest open tag of its
        // own kind even when the two kinds overlap.
        if (EqualsIgnoreCase(body, "/color")) return Pop(colors_);
        if (EqualsIgnoreCase(body, "/size")) return Pop(sizes_);
        size_t eq = body.find('=');
        if (eq == std::string_view::npos) return false;
        std::string_view name = body.substr(0, eq), value = body.substr(eq + 1);
        if (EqualsIgnoreCase(name, "color")) {
            Color c;
            if (!ParseColorValue(value, c)) return false;
            // Scaled by the label's alpha alone, not by an enclosing tag's, so nested colours do
            // not fade twice.
            c.a *= base_.a;
            // Text collected so far belongs to the old style, so it is flushed before the push.
            // The value is parsed earlier still, so a refused tag changes nothing.
            Flush();
            colors_.push_back(c);
            return true;
        }
        if (EqualsIgnoreCase(name, "size")) {
            float s = 0;
            if (!ParseSizeValue(value, s)) return false;
            Flush();
            sizes_.push_back(s);
            return true;
        }
        return false;
    }

    std::vector<TextRun> Finish() {
        Flush();
        // Moves the runs out, so a parser serves for one text.
        return std::move(runs_);
    }

private:
    template <typename T>
    bool Pop(std::vector<T>& stack) {
        // The last entry is the base style, not an open tag; refusing here makes a stray closing
        // tag appear as text.
        if (stack.size() <= 1) return false;
        Flush();
        stack.pop_back();
        return true;
    }
    void Flush() {
        if (pending_.empty()) return;
        Color c = colors_.back();
        float s = sizes_.back();
        // Text on both sides of an empty tag pair, as in a<color=red></color>b, has equal style
        // and joins into one run here.
        if (!runs_.empty() && runs_.back().color == c && runs_.back().size == s)
            runs_.back().text += pending_;
        else
            runs_.push_back({pending_, c, s});
        pending_.clear();
    }

    Color base_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<TextRun> runs_;
    std::string pending_;
};

}  // namespace

bool Text::NamedColor(std::string_view name, Color& out) {
    for (const auto& e : kNamedColors)
        if (EqualsIgnoreCase(name, e.name)) return Color::FromHex(e.hex, out);
    return false;
}

// base and baseSize style all text outside tags. Each pass moves i past at least one character, so
// the loop ends even on unmatched brackets.
std::vector<TextRun> Text::ParseMarkup(std::string_view text, Color base, float baseSize) {
    MarkupParser p(base, baseSize);
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            p.Literal(text.substr(i));
            break;
        }
        p.Literal(text.substr(i, open - i));
        // The tag ends at the first '>', unless another '<' comes first (then this '<' is literal).
        size_t close = text.find('>', open + 1);
        size_t nextOpen = text.find('<', open + 1);
        // In a<<size=20>b the first bracket is followed by another before any closing one, so it
        // is kept as text and the scan resumes at the second. The result is "a<" in the base size
        // and "b" at 20.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            p.Literal(text.substr(open, 1));
            i = open + 1;
            continue;
        }
        if (!p.Tag(text.substr(open + 1, close - open - 1))) p.Literal(text.substr(open, close - open + 1));
        i = close + 1;
    }
    return p.Finish();
}

std::string Text::PlainText(std::string_view markup) {
    std::string out;
    // The colour and size passed are placeholders, since only the text of the runs is kept.
    for (const TextRun& r : ParseMarkup(markup, Color::White(), 1)) out += r.text;
    return out;
}

std::vector<TextRun> Text::Runs() const {
    if (richText) return ParseMarkup(text, color, fontSize);
    // Gives no runs for empty text, just as the markup path does.
    if (text.empty()) return {};
    return {TextRun{text, color, fontSize}};
}

std::string Text::PlainText() const { return richText ? PlainText(text) : text; }

}  // namespace drift
