#include "platform/engine/WorldChain.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/engine/GameObject.h"

namespace drift {

namespace {
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool SameBits(Vec3 a, Vec3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }

// GameObject's rotation of v by an angle of cosine c and sine s (an angle of 0 leaves v as it is).
Vec3 Rotated(Vec3 v, float degrees, float c, float s) {
    if (degrees == 0) return v;
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

bool WorldChain::Take(const GameObject& object) {
    count_ = 0;
    moves_only_ = true;
    int n = 0;
    for (const GameObject* g = &object; g; g = g->parent()) {
        if (n == kMaxLevels) return false;
        Level& l = levels_[size_t(n++)];
        l.object = g;
        l.position = g->localPosition;
        l.scale = g->localScale;
        l.rotation = g->localRotation;
        // The cosine and sine as GameObject takes them, of the angle and of its negative.
        float r = l.rotation * kDeg2Rad;
        l.c = std::cos(r);
        l.s = std::sin(r);
        float ir = -l.rotation * kDeg2Rad;
        l.ic = std::cos(ir);
        l.is = std::sin(ir);
        // x * 1 is x: an unscaled level skips its multiplications with the same result.
        l.scaled = !(l.scale.x == 1 && l.scale.y == 1 && l.scale.z == 1);
        if (l.scaled || l.rotation != 0) moves_only_ = false;
    }
    // WorldRotation adds the levels' angles from the root down.
    float rotation = levels_[size_t(n - 1)].rotation;
    for (int i = n - 2; i >= 0; --i) rotation = rotation + levels_[size_t(i)].rotation;
    rotation_ = rotation;
    count_ = n;
    return true;
}

bool WorldChain::StillMatches() const {
    if (count_ == 0) return false;
    for (int i = 0; i < count_; ++i) {
        const Level& l = levels_[size_t(i)];
        const GameObject* g = l.object;
        if (!SameBits(g->localPosition, l.position) || !SameBits(g->localScale, l.scale) ||
            !SameBits(g->localRotation, l.rotation))
            return false;
        const GameObject* above = i + 1 < count_ ? levels_[size_t(i + 1)].object : nullptr;
        if (g->parent() != above) return false;
    }
    return true;
}

Vec3 WorldChain::TransformPoint(Vec3 p) const {
    if (moves_only_) {
        for (int i = 0; i < count_; ++i) p = p + levels_[size_t(i)].position;
        return p;
    }
    for (int i = 0; i < count_; ++i) {
        const Level& l = levels_[size_t(i)];
        if (l.scaled) p = Vec3::Scale(p, l.scale);
        p = Rotated(p, l.rotation, l.c, l.s) + l.position;
    }
    return p;
}

Vec3 WorldChain::InverseTransformPoint(Vec3 p) const {
    if (moves_only_) {
        for (int i = count_ - 1; i >= 0; --i) p = p - levels_[size_t(i)].position;
        return p;
    }
    auto div = [](float a, float b) { return b == 1 ? a : b != 0 ? a / b : 0.0f; };
    for (int i = count_ - 1; i >= 0; --i) {
        const Level& l = levels_[size_t(i)];
        p = Rotated(p - l.position, -l.rotation, l.ic, l.is);
        if (l.scaled) p = {div(p.x, l.scale.x), div(p.y, l.scale.y), div(p.z, l.scale.z)};
    }
    return p;
}

}  // namespace drift
