#pragma once
// A text label. With richText the text may carry markup:
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=red> ... </color>   <size=24> ... </size>
// Tags nest; a tag left open runs to the end; a closing tag with nothing open, an unknown tag or a
// malformed one is shown as literal text. A tag colour's alpha is scaled by the label's own alpha,
// so fading a label fades its coloured words too.
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/Graphic.h"
#include "platform/widgets/TextRun.h"

namespace drift {

enum class TextAlignment { Left, Center, Right };

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36;
    TextAlignment alignment = TextAlignment::Center;
    bool richText = true;

    void SetText(std::string t) { text = std::move(t); }
    // The runs to draw: markup applied when richText, else one run of the literal text.
    std::vector<TextRun> Runs() const;
    // The text as the player reads it (markup removed when richText).
    std::string PlainText() const;

    // Splits marked-up text into runs; adjacent runs with equal colour and size are merged, and
    // empty runs are dropped.
    static std::vector<TextRun> ParseMarkup(std::string_view text, Color base, float baseSize);
    static std::string PlainText(std::string_view markup);
    // A named colour of the markup ("red", "white", ...), case-insensitive.
    static bool NamedColor(std::string_view name, Color& out);
};

}  // namespace drift
