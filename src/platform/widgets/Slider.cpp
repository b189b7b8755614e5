/*
 * Passes every stored or reported value through Constrain, which also accepts a reversed range and
 * turns NaN into the lower bound.
 */
#include "platform/widgets/Slider.h"

#include <cmath>

#include "platform/engine/Math.h"

namespace drift {

float Slider::Constrain(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (!wholeNumbers) return v;
    // Rounding alone could leave the range: in 0.4 to 3.6, the value 3.6 rounds to 4 and is
    // brought back to 3.
    float first = std::ceil(lo), last = std::floor(hi);
    if (first > last) return v;  // no whole number in the range: keep the clamped value
    return std::clamp(std::round(v), first, last);
}

void Slider::SetValue(float v) {
    // Read through value(), so the comparison is with what listeners could already see under the
    // current range.
    float before = value();
    value_ = Constrain(v);
    if (value_ != before) onValueChanged.Raise(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float t) { SetValue(mathf::Lerp(minValue, maxValue, t)); }

bool Slider::DragTo(float t) {
    if (!IsInteractable()) return false;
    SetNormalizedValue(t);
    return true;
}

}  // namespace drift
