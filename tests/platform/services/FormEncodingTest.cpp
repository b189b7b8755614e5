/*
 * Checks that form escaping and unescaping undo each other, first for single components against
 * literal strings, then for a list of named fields joined into one body and split again. Comparing
 * with literals as well as reading back means that a mistake shared by both directions still
 * fails.
 */
#include "platform/services/FormEncoding.h"

#include <gtest/gtest.h>

namespace drift {
namespace {

// Text a player may type, each byte that would change the form's meaning or break the request escaped.
TEST(FormEncoding, EscapesEveryByteThatIsNotPlainText) {
    // The zero byte case passes its length, 8, because a string built from a bare literal would
    // stop at the zero and test only "nul".
    struct Case {
        std::string text, encoded;
    } cases[] = {
        {"", ""},
        {"Great game", "Great+game"},
        {"a&rating=5", "a%26rating%3D5"},
        {"100% + more", "100%25+%2B+more"},
        {"line\nbreak\r", "line%0Abreak%0D"},
        {"caf\xc3\xa9 \xe2\x98\x85", "caf%C3%A9+%E2%98%85"},
        {"?#/\"'<>\\", "%3F%23%2F%22%27%3C%3E%5C"},
        {"keep-._~AZaz09", "keep-._~AZaz09"},
        {std::string("nul\0byte", 8), "nul%00byte"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormEncoding::EncodeComponent(c.text), c.encoded) << c.text;
        EXPECT_EQ(FormEncoding::DecodeComponent(c.encoded), c.text) << c.encoded;
    }
}

TEST(FormEncoding, FieldsJoinedByAmpersandsAndReadBack) {
    const std::vector<WebFormField> fields{{"device", "ab12"}, {"rating", "N/A"}, {"comment", "x=1&y=2"}, {"empty", ""}};
    const std::string body = FormEncoding::Encode(fields);
    EXPECT_EQ(body, "device=ab12&rating=N%2FA&comment=x%3D1%26y%3D2&empty=");
    const std::vector<WebFormField> back = FormEncoding::Decode(body);
    ASSERT_EQ(back.size(), fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(back[i].name, fields[i].name);
        EXPECT_EQ(back[i].value, fields[i].value);
    }
    // Malformed escapes come back unchanged: "%zz" has no hex digits and "%4" ends one digit
    // short.
    EXPECT_EQ(FormEncoding::DecodeComponent("bad%zz%4"), "bad%zz%4");
}

}  // namespace
}  // namespace drift
