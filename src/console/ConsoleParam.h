#pragma once
// One parameter of a console operation: its name (shown in help and errors) and the kind of word it
// takes. Number words: decimal or exponent notation, NaN, Infinity, -Infinity (any case). Int: a
// number word with a whole 32-bit value. Bool: true or false. Text: any word, quoted or not. Choice:
// an enumeration value, by its number or its name (the operation's reader checks which).
#include <string>

namespace drift {

enum class ConsoleKind { Number, Int, Bool, Text, Choice };

const char* ConsoleKindName(ConsoleKind kind);

struct ConsoleParam {
    std::string name;
    ConsoleKind kind = ConsoleKind::Text;
    bool optional = false;  // optional parameters come last

    // "amount:number", or "[count:int]" when optional.
    std::string Describe() const;
};

}  // namespace drift
