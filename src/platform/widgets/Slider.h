#pragma once
// A value between minValue and maxValue. value() is always clamped into the range (and rounded
// when wholeNumbers), even after the range changes; SetValue raises onValueChanged when the
// stored value changes.
#include <functional>

#include "platform/engine/Event.h"
#include "platform/widgets/Selectable.h"

namespace drift {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return Constrain(value_); }
    void SetValue(float v);
    void SetValueWithoutNotify(float v) { value_ = Constrain(v); }
    // 0..1 across the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    Subscription AddListener(std::function<void(float)> fn) { return onValueChanged.Subscribe(std::move(fn)); }
    void RemoveAllListeners() { onValueChanged.Clear(); }

    // A drag by the player to t (0..1 across the track); refused like a click.
    bool DragTo(float t);

private:
    float Constrain(float v) const;
    float value_ = 0;
};

}  // namespace drift
