#pragma once
// Splits one console line into words. Words are separated by spaces or tabs; a word in double quotes
// may hold spaces and the escapes \" and \\. A quote must start a word and, once closed, end it.
#include <string>
#include <string_view>
#include <vector>

namespace drift {

struct ConsoleWord {
    std::string text;
    bool quoted = false;  // a quoted word is always text, even "12" or "true"
};

class ConsoleTokenizer {
public:
    // Throws ConsoleError with the problem and its column (1-based): an unterminated quote, an
    // unknown escape, a quote inside a word, text right after a closing quote.
    static std::vector<ConsoleWord> Split(std::string_view line);
};

}  // namespace drift
