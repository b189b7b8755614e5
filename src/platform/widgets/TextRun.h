#pragma once
// A piece of a text label with one colour and size. Newline characters stay in the text; each one
// starts a new line.
#include <string>

#include "platform/engine/Math.h"

namespace drift {

struct TextRun {
    std::string text;
    Color color;
    float size = 36;
    bool operator==(const TextRun&) const = default;
};

}  // namespace drift
