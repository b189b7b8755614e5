#pragma once
// The ascending levels at which a ship type's mining speed and capacity jump and its combat effect
// gains a point.
#include <cstdint>
#include <vector>

namespace drift {

class LevelBoundaries {
public:
    static constexpr int32_t kNone = 2147483647;  // "no further boundary"
    static std::vector<int32_t> Defaults();

    LevelBoundaries() : levels_(Defaults()) {}
    explicit LevelBoundaries(std::vector<int32_t> levels) : levels_(std::move(levels)) {}

    // How many boundaries the level has reached (scanned in order while level >= boundary).
    int32_t Reached(int32_t level) const;
    // The first boundary above the level, or kNone.
    int32_t Next(int32_t level) const;
    bool IsMilestone(int32_t level) const;
    // Progress from the last boundary reached (or 0) towards the next one, 0..1 for owned levels.
    float Progress(int32_t level) const;

    const std::vector<int32_t>& levels() const { return levels_; }

private:
    std::vector<int32_t> levels_;
};

}  // namespace drift
