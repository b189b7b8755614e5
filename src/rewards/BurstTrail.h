#pragma once
// A burst picture's trail: the picture's last positions in canvas pixels, newest first, which the
// front-end draws as a line fading from `head` at the picture to `tail` at its end (the template's
// colour gradient). The burster records a point each time it moves the picture.
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class BurstTrail : public Component {
public:
    static constexpr int kPoints = 10;

    Color head{1, 1, 1, 0.8f};
    Color tail{1, 1, 1, 0};
    float width = 14;  // canvas pixels at the picture, thinning towards the tail

    void Clear() { count_ = 0; }
    void Push(Vec2 p) {
        for (int i = (count_ < kPoints ? count_ : kPoints - 1); i > 0; --i) points_[size_t(i)] = points_[size_t(i - 1)];
        points_[0] = p;
        if (count_ < kPoints) ++count_;
    }
    int count() const { return count_; }
    Vec2 point(int i) const { return points_[size_t(i)]; }

private:
    std::array<Vec2, kPoints> points_{};
    int count_ = 0;
};

}  // namespace drift
