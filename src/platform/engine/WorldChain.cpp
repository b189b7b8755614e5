#include "platform/engine/WorldChain.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/engine/GameObject.h"

namespace drift {

namespace {
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool SameBits(Vec3 a, Vec3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
bool PositiveZero(float v) { return SameBits(v, 0.0f); }
bool NegativeZero(float v) { return SameBits(v, -0.0f); }

// GameObject's rotation of v by an angle of cosine c and sine s (an angle of 0 leaves v as it is).
Vec3 Rotated(Vec3 v, float degrees, float c, float s) {
    if (degrees == 0) return v;
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Whether adding (or subtracting) t to a value leaves it as it is, bit for bit, and what the value can
// be afterwards. In round-to-nearest, x + (-0) is x for every x, and x + (+0) is x for every x but -0
// (which becomes +0); a sum is -0 only when both addends are. x - t is x + (-t).
struct ZeroTrack {
    bool mayBeNegativeZero = true;  // the value may still be -0 (the input may be)
    // Whether adding t can change a bit; afterwards the value is no longer -0 unless t was -0.
    bool Adds(float t) {
        if (NegativeZero(t)) return false;
        if (PositiveZero(t) && !mayBeNegativeZero) return false;
        mayBeNegativeZero = false;
        return true;
    }
};
}  // namespace

bool WorldChain::Take(const GameObject& object) {
    count_ = 0;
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
    }
    // WorldRotation adds the levels' angles from the root down.
    float rotation = levels_[size_t(n - 1)].rotation;
    for (int i = n - 2; i >= 0; --i) rotation = rotation + levels_[size_t(i)].rotation;
    rotation_ = rotation;
    count_ = n;
    ListMoves();
    return true;
}

void WorldChain::ListMoves() {
    movesOnly_ = true;
    upCount_ = downCount_ = 0;
    for (int i = 0; i < count_; ++i)
        if (levels_[size_t(i)].scaled || levels_[size_t(i)].rotation != 0) movesOnly_ = false;
    if (!movesOnly_) return;
    // Up: p + position from the object to the root; a level whose three additions change no bit is left out.
    ZeroTrack ux, uy, uz;
    for (int i = 0; i < count_; ++i) {
        const Vec3 t = levels_[size_t(i)].position;
        const bool x = ux.Adds(t.x), y = uy.Adds(t.y), z = uz.Adds(t.z);
        if (x || y || z) up_[size_t(upCount_++)] = t;
    }
    // Down: p - position from the root to the object, as p + (-position).
    ZeroTrack dx, dy, dz;
    for (int i = count_ - 1; i >= 0; --i) {
        const Vec3 t = levels_[size_t(i)].position;
        const bool x = dx.Adds(-t.x), y = dy.Adds(-t.y), z = dz.Adds(-t.z);
        if (x || y || z) down_[size_t(downCount_++)] = t;
    }
}

bool WorldChain::StillMatches() const {
    if (count_ == 0) return false;
    for (int i = 0; i < count_; ++i) {
        const Level& l = levels_[size_t(i)];
        const GameObject* g = l.object;
        if (!SameBits(g->localPosition, l.position) || !SameBits(g->localScale, l.scale) ||
            !SameBits(g->localRotation, l.rotation))
            return false;
        // The next level is read only while it is still this level's parent (so still alive).
        const GameObject* above = i + 1 < count_ ? levels_[size_t(i + 1)].object : nullptr;
        if (g->parent() != above) return false;
    }
    return true;
}

Vec3 WorldChain::TransformThroughLevels(Vec3 p) const {
    for (int i = 0; i < count_; ++i) {
        const Level& l = levels_[size_t(i)];
        if (l.scaled) p = Vec3::Scale(p, l.scale);
        p = Rotated(p, l.rotation, l.c, l.s) + l.position;
    }
    return p;
}

Vec3 WorldChain::InverseThroughLevels(Vec3 p) const {
    auto div = [](float a, float b) { return b == 1 ? a : b != 0 ? a / b : 0.0f; };
    for (int i = count_ - 1; i >= 0; --i) {
        const Level& l = levels_[size_t(i)];
        p = Rotated(p - l.position, -l.rotation, l.ic, l.is);
        if (l.scaled) p = {div(p.x, l.scale.x), div(p.y, l.scale.y), div(p.z, l.scale.z)};
    }
    return p;
}

}  // namespace drift
