#pragma once
// Fields of the saved text forms (date-times, positions), read in place without copies.
#include <string_view>
#include <vector>

namespace drift::TextFields {

// Every field between separators, empty ones included.
inline std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t end = text.find(sep, start);
        fields.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

// Without the blanks and tabs around it.
inline std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace drift::TextFields
