/*
 * Gives each parameter kind its printed word and joins it with the name, bracketed when optional.
 */
#include "console/ConsoleParam.h"

namespace drift {

const char* ConsoleKindName(ConsoleKind kind) {
    switch (kind) {
        case ConsoleKind::Number:
            return "number";
        case ConsoleKind::Int:
            return "int";
        case ConsoleKind::Bool:
            return "bool";
        case ConsoleKind::Text:
            return "text";
        case ConsoleKind::Choice:
            return "name|int";
    }
    // Reached only when kind holds a value outside the five enumerators.
    return "text";
}

std::string ConsoleParam::Describe() const {
    std::string s = name + ":" + ConsoleKindName(kind);
    return optional ? "[" + s + "]" : s;
}

}  // namespace drift
