/*
 * Vectors and colours are plain values whose arithmetic returns new values, and the mathf
 * functions build on them and on each other. The interpolation helpers limit their factor through
 * Clamp01, except LerpUnclamped. The angle functions work in degrees and go through DeltaAngle,
 * which makes them take the short way round; kDeg2Rad converts for the standard trigonometric
 * functions, which want radians.
 */
#pragma once
// Small value types and float helpers shared by the engine and the game.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace drift {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison of components, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    float SqrLength() const { return x * x + y * y; }
    // A length of 1e-5 or less gives the zero vector instead of a division, so the result has
    // length 1 or 0.
    Vec2 Normalized() const {
        float l = Length();
        return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
    }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vec2 can be passed where a Vec3 is wanted; z becomes 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrLength() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const {
        float l = Length();
        return l > 1e-5f ? Vec3{x / l, y / l, z / l} : Vec3{};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

// Colour with components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // "#RRGGBB" or "#RRGGBBAA"; returns false and leaves out untouched on a bad text.
    static bool FromHex(const char* text, Color& out);
};

namespace mathf {
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
// A factor outside 0..1 stops at an end: Lerp(2, 6, 1.5) is 6, while LerpUnclamped gives 8.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { t = Clamp01(t); return a + (b - a) * t; }
inline Color Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Works for descending ranges too: InverseLerp(10, 0, 4) is -6 / -10 = 0.6. Equal ends would
// divide by zero, so they give 0.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Returning the target itself once it is in reach prevents overshoot and leftover rounding
    // error.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
inline Vec3 MoveTowards(Vec3 cur, Vec3 target, float maxDelta) {
    Vec3 d = target - cur;
    float len = d.Length();
    // The zero test matters when maxDelta is negative: the first test then fails, and d / len
    // would divide by zero.
    if (len <= maxDelta || len == 0.0f) return target;
    return cur + d / len * maxDelta;
}
// Smallest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    // fmod keeps the sign of the difference and stays within one turn, so one correction is
    // enough: from 350 to 10 gives -340, then 20.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowardsAngle(float cur, float target, float maxDelta) {
    float d = DeltaAngle(cur, target);
    if (-maxDelta < d && d < maxDelta) return target;
    // Aims at cur + d, not at target, to go the short way: from 350 to 10 with a step of 5 gives
    // 355.
    return MoveTowards(cur, cur + d, maxDelta);
}
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t^2 - 2t^3 is flat at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
// floor makes negative input wrap upwards: Repeat(-1, 5) is -1 + 5 = 4. The clamp catches rounding
// past the ends; length must be positive.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude; the tiny floor lets two zeros pass the strict
    // comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8);
}
}  // namespace mathf

}  // namespace drift
