#pragma once
// The mapping between one object's local space and the world, taken at one moment as the levels from
// the object up to its root. Its walks do the object's own float operations in the object's order, so
// they give the same bits as GameObject::TransformPoint, InverseTransformPoint and WorldRotation for
// as long as no level on the way changes. For readers that map many points through one parent in a
// frame (a dozen ships on one outpost) without walking the parents for each.
#include <array>

#include "platform/engine/Math.h"

namespace drift {

class GameObject;

class WorldChain {
public:
    static constexpr int kMaxLevels = 12;

    // Takes `object` and its parents; false (and nothing usable) for a chain deeper than kMaxLevels.
    bool Take(const GameObject& object);
    bool Taken() const { return count_ > 0; }
    // Every level still the same object with the same local fields (to the bit), and no new parent.
    bool StillMatches() const;

    Vec3 TransformPoint(Vec3 local) const {
        if (!movesOnly_) return TransformThroughLevels(local);
        for (int i = 0; i < upCount_; ++i) local = local + up_[size_t(i)];
        return local;
    }
    Vec3 InverseTransformPoint(Vec3 world) const {
        if (!movesOnly_) return InverseThroughLevels(world);
        for (int i = 0; i < downCount_; ++i) world = world - down_[size_t(i)];
        return world;
    }
    float WorldRotation() const { return rotation_; }

private:
    struct Level {
        const GameObject* object = nullptr;
        Vec3 position{}, scale{1, 1, 1};
        float rotation = 0;
        float c = 1, s = 0;    // of rotation
        float ic = 1, is = 0;  // of -rotation
        bool scaled = false;   // a scale other than (1, 1, 1)
    };
    Vec3 TransformThroughLevels(Vec3 local) const;
    Vec3 InverseThroughLevels(Vec3 world) const;
    void ListMoves();

    std::array<Level, kMaxLevels> levels_{};  // [0] the object, then its parents
    int count_ = 0;
    float rotation_ = 0;
    // No level rotated or scaled: each level only adds its position on the way up and subtracts it
    // on the way down. The positions kept are those whose addition (subtraction) can change a bit.
    bool movesOnly_ = false;
    std::array<Vec3, kMaxLevels> up_{}, down_{};  // up_ from the object, down_ from the root
    int upCount_ = 0, downCount_ = 0;
};

}  // namespace drift
