/*
 * Cuts a line into words in one pass from left to right, keeping no state between calls. Split
 * skips blanks and hands a word that opens with a quote to ReadQuoted, which appends the unescaped
 * text and returns the index to go on from. The first problem throws, so a caller gets the whole
 * list or nothing.
 */
#include "console/ConsoleTokenizer.h"

#include <cstdio>

#include "console/ConsoleError.h"

namespace drift {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

std::string Column(size_t index) {
    return "column " + std::to_string(index + 1);
}

// The escape as typed; a control byte by its code, since a NUL would cut the message short.
std::string Shown(char e) {
    // A char may be signed; without the cast %02x would print byte 0xe9 as 0xffffffe9.
    const unsigned char u = static_cast<unsigned char>(e);
    if (u >= 0x20 && u < 0x7f) return std::string("\\") + e;
    char code[16];
    std::snprintf(code, sizeof code, "\\ and byte 0x%02x", u);
    return code;
}

// Reads the quoted word opening at line[i]; returns the index just past the closing quote.
size_t ReadQuoted(std::string_view line, size_t open, std::string& out) {
    for (size_t i = open + 1; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') return i + 1;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash that ends the line has nothing to escape, so it is reported as an
        // unterminated quote.
        if (i + 1 >= line.size()) break;
        char e = line[++i];
        if (e != '"' && e != '\\')
            throw ConsoleError("unknown escape " + Shown(e) + " at " + Column(i - 1) +
                               " (only \\\" and \\\\ work inside quotes)");
        out += e;
    }
    throw ConsoleError("unterminated quote opened at " + Column(open));
}

}  // namespace

std::vector<ConsoleWord> ConsoleTokenizer::Split(std::string_view line) {
    std::vector<ConsoleWord> words;
    size_t i = 0;
    while (i < line.size()) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        ConsoleWord word;
        if (line[i] == '"') {
            word.quoted = true;
            i = ReadQuoted(line, i, word.text);
            // For "a"b the reader returns index 3, reported as column 4.
            if (i < line.size() && !IsSpace(line[i]))
                throw ConsoleError("text right after a closing quote at " + Column(i));
        } else {
            size_t start = i;
            while (i < line.size() && !IsSpace(line[i])) {
                if (line[i] == '"') throw ConsoleError("a quote inside a word at " + Column(i));
                ++i;
            }
            word.text = std::string(line.substr(start, i - start));
        }
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace drift
