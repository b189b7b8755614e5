/*
 * Keeps one line of filtered text and mirrors it into the widgets that show it. SetText, Type and
 * Backspace each build a whole candidate text for Store, which sanitizes it, stops if nothing
 * changed, and otherwise updates the widgets before raising onValueChanged. Listeners therefore
 * find the stored text and the display in step. Focus must come before typing.
 */
#include "platform/widgets/InputField.h"

#include <cctype>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"

namespace drift {

namespace {
// Length of the UTF-8 sequence starting with byte c (1 for a stray continuation byte).
size_t Utf8Length(unsigned char c) {
    // Tested from the highest range down, since each test also admits the ranges above it.
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}
}  // namespace

std::string InputField::Sanitize(std::string_view t) const {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < t.size();) {
        // The minimum keeps a sequence cut off by the end of the input within bounds.
        size_t n = std::min(Utf8Length(static_cast<unsigned char>(t[i])), t.size() - i);
        std::string_view ch = t.substr(i, n);
        i += n;
        bool ascii = n == 1;
        unsigned char c = static_cast<unsigned char>(ch[0]);
        switch (contentType) {
            case InputContentType::Standard:
                if (ascii && (c == '\n' || c == '\r')) continue;  // one line
                break;
            case InputContentType::IntegerNumber:
                if (!ascii) continue;
                // The minus sign is judged against what was kept so far: "a-5" gives "-5", but
                // "5-3" gives "53".
                if (!std::isdigit(c) && !(c == '-' && out.empty())) continue;
                break;
            case InputContentType::Alphanumeric:
                if (!ascii || !std::isalnum(c)) continue;
                break;
        }
        // Comes after the filter, so refused characters use up none of the limit.
        if (characterLimit > 0 && count >= characterLimit) break;
        out.append(ch);
        ++count;
    }
    return out;
}

void InputField::Store(std::string t, bool notify) {
    std::string clean = Sanitize(t);
    if (clean == text_) return;
    text_ = std::move(clean);
    Mirror();
    if (notify) onValueChanged.Raise(text_);
}

void InputField::Mirror() {
    if (textComponent) textComponent->SetText(text_);
    if (placeholder) placeholder->gameObject().SetActive(text_.empty());
}

void InputField::SetText(std::string t) { Store(std::move(t), true); }
void InputField::SetTextWithoutNotify(std::string t) { Store(std::move(t), false); }

bool InputField::Focus() {
    if (!IsInteractable()) return false;
    focused_ = true;
    return true;
}

bool InputField::Type(std::string_view typed) {
    if (!focused_ || !IsInteractable()) return false;
    // The joined text is sanitized as a whole, so the limit and the leading minus rule span old
    // and new characters. The result is true even if the filter drops everything typed.
    Store(text_ + std::string(typed), true);
    return true;
}

bool InputField::Backspace() {
    if (!focused_ || !IsInteractable() || text_.empty()) return false;
    // Remove one whole character, not one byte of it.
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    Store(text_.substr(0, cut), true);
    return true;
}

void InputField::EndEdit() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Raise(text_);
}

// Disabling drops the focus without raising onEndEdit.
void InputField::OnDisable() { focused_ = false; }

}  // namespace drift
