/*
 * Adjusts colours by measured luminance: both adjusters move a colour in small steps and measure
 * it again until a limit is met.
 */
#include "frontend/HighContrast.h"

#include <algorithm>
#include <cmath>

namespace drift {

namespace {
float Linear(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

float HighContrast::Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

Color HighContrast::Foreground(Color c) {
    constexpr float kLightest = 0.6f;
    Color out = c;
    // Black, the worst case, passes at t = 0.8, where the grey's luminance is about 0.604.
    for (float t = 0.1f; Luminance(out) < kLightest && t <= 1.0f; t += 0.1f) out = mathf::Lerp(c, Color::White(), t);
    if (Luminance(out) < kLightest) out = Color::White();
    out.a = c.a;
    return out;
}

Color HighContrast::Face(Color c) {
    constexpr float kDarkest = 0.03f;
    Color out{c.r, c.g, c.b, 1};
    // White takes 11 steps: 0.85^11 is about 0.167, luminance 0.024.
    for (int i = 0; i < 40 && Luminance(out) > kDarkest; ++i) out = {out.r * 0.85f, out.g * 0.85f, out.b * 0.85f, 1};
    return out;
}

}  // namespace drift
