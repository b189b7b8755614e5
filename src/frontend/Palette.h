#pragma once
// The front-end's own colours (the game's tier colours come from ColourHelper): deep space blues,
// a warm accent for the station and gold, a cool one for gems and scanning.
#include <imgui.h>

#include "platform/engine/Math.h"

namespace drift {

namespace palette {
inline constexpr Color kSpaceTop{0.030f, 0.045f, 0.095f, 1};
inline constexpr Color kSpaceBottom{0.012f, 0.018f, 0.045f, 1};
inline constexpr Color kFog{0.010f, 0.014f, 0.035f, 0.86f};
inline constexpr Color kFogEdge{0.25f, 0.45f, 0.85f, 0.22f};
inline constexpr Color kPanel{0.10f, 0.13f, 0.21f, 0.96f};
inline constexpr Color kPanelEdge{0.36f, 0.48f, 0.75f, 0.55f};
inline constexpr Color kAccent{1.00f, 0.72f, 0.25f, 1};
inline constexpr Color kCool{0.35f, 0.80f, 1.00f, 1};
inline constexpr Color kLaser{1.00f, 0.36f, 0.22f, 1};
inline constexpr Color kShipLaser{0.45f, 0.95f, 1.00f, 1};
inline constexpr Color kGold{1.00f, 0.80f, 0.22f, 1};
inline constexpr Color kGem{0.40f, 0.95f, 0.85f, 1};
inline constexpr Color kTextShadow{0, 0, 0, 0.45f};
inline constexpr Color kHull{0.78f, 0.82f, 0.90f, 1};
}  // namespace palette

// Colour to ImGui's packed form, its alpha multiplied by alpha.
inline ImU32 ToU32(Color c, float alpha = 1) {
    auto b = [](float v) { return ImU32(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a * alpha) << 24);
}
inline Color Mix(Color a, Color b, float t) { return mathf::Lerp(a, b, t); }
inline Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
inline Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace drift
