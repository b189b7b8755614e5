#pragma once
// An easing curve: keyframes (time, value, in/out slope) joined by cubic Hermite pieces. Before the
// first key and after the last one the curve holds the end values. A curve without keys is 0.
#include <vector>

namespace drift {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    // The default is an ease-in-out from (0, 0) to (1, 1).
    AnimationCurve() : AnimationCurve(EaseInOut(0, 0, 1, 1)) {}
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace drift
