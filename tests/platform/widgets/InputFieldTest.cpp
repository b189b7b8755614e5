/*
 * Tests a text field's filtering and its editing session. Set text passes through the content type
 * and then the character limit, while typed text also needs the field to be focused and
 * interactable. Each accepted change updates the label and notifies listeners, and ending the edit
 * reports the final text once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"

namespace drift {
namespace {

// A limit of 0 means no limit. Limits count characters, not bytes, so with a limit of 3 an
// accented letter of two bytes leaves room for two more letters.
struct FieldCase {
    InputContentType type;
    int limit;
    const char* input;
    const char* expected;
};

TEST(InputField, SetTextFiltersByContentTypeAndLimit) {
    // A minus sign is kept only at the front of a number, and the alphanumeric type drops accented
    // letters along with spaces and dashes.
    const std::vector<FieldCase> cases = {
        {InputContentType::Standard, 0, "Great game!\n", "Great game!"},
        {InputContentType::Standard, 4, "abcdef", "abcd"},
        {InputContentType::Standard, 3, "h\xC3\xA9llo", "h\xC3\xA9l"},  // é counts as one character
        {InputContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {InputContentType::IntegerNumber, 3, "98765", "987"},
        {InputContentType::Alphanumeric, 0, "GEM-50 x\xC3\xA9", "GEM50x"},
    };
    Scene scene;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        auto* f = scene.CreateObject("Field")->AddComponent<InputField>();
        f->contentType = c.type;
        f->characterLimit = c.limit;
        f->SetText(c.input);
        EXPECT_EQ(f->text(), c.expected);
    }
}

TEST(InputField, TypingNeedsFocusAndInteractableAndEndsWithEndEdit) {
    Scene scene;
    GameObject* obj = scene.CreateObject("Code");
    auto* label = obj->CreateChild("Text")->AddComponent<Text>();
    auto* f = obj->AddComponent<InputField>();
    f->textComponent = label;
    f->characterLimit = 4;
    std::vector<std::string> changed, ended;
    f->onValueChanged.Subscribe([&](const std::string& t) { changed.push_back(t); });
    f->onEndEdit.Subscribe([&](const std::string& t) { ended.push_back(t); });

    EXPECT_FALSE(f->Type("x"));  // not focused
    ASSERT_TRUE(f->Focus());
    EXPECT_TRUE(f->Type("ab\xC3\xA9"));
    EXPECT_TRUE(f->Backspace());  // removes the whole é
    // Two characters are already there and the limit is 4, so only "cd" fits. Typing still
    // succeeds when part of the input is cut off.
    EXPECT_TRUE(f->Type("cdef"));
    EXPECT_EQ(f->text(), "abcd");
    EXPECT_EQ(label->text, "abcd");
    f->interactable = false;
    EXPECT_FALSE(f->Backspace());
    // Ending the edit works on a field that is no longer interactable, and it still reports the
    // text.
    f->EndEdit();
    EXPECT_FALSE(f->focused());
    // The refused typing and the refused backspace add no entry here.
    EXPECT_EQ(changed, (std::vector<std::string>{"ab\xC3\xA9", "ab", "abcd"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"abcd"}));
}

}  // namespace
}  // namespace drift
