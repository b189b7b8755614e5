/*
 * Parses hex colour text, two digits per component.
 */
#include "platform/engine/Math.h"

#include <cstring>

namespace drift {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::FromHex(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    // The digits go into this local first, with alpha preset to 1, so six digits give an opaque
    // colour: "#FF8000" becomes 1, 128/255, 0, 1.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        c[i] = float(hi * 16 + lo) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

}  // namespace drift
