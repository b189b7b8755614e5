#pragma once
// A single-line text entry. SetText filters by contentType and cuts at characterLimit (counted in
// characters, not bytes; 0 = no limit), then raises onValueChanged if the text changed. The player
// types through Type/Backspace while the field is focused; EndEdit raises onEndEdit. All player input
// is refused when the field is not interactable.
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/widgets/Selectable.h"

namespace drift {

class Text;

enum class InputContentType { Standard, IntegerNumber, Alphanumeric };

class InputField : public Selectable {
public:
    int characterLimit = 0;
    InputContentType contentType = InputContentType::Standard;
    Text* textComponent = nullptr;  // shows the text when set
    Text* placeholder = nullptr;    // shown while the text is empty
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    void SetTextWithoutNotify(std::string t);

    bool focused() const { return focused_; }
    bool Focus();
    bool Type(std::string_view typed);
    bool Backspace();
    void EndEdit();

    // The text with only what contentType admits, cut at the limit.
    std::string Sanitize(std::string_view t) const;

protected:
    void OnDisable() override;

private:
    void Store(std::string t, bool notify);
    void Mirror();
    std::string text_;
    bool focused_ = false;
};

}  // namespace drift
