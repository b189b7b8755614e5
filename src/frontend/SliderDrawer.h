#pragma once
// Sliders: the track (unless the slider's own image is the track), the filled part in the accent
// colour up to the value, and a knob when the player can drag it.
#include "frontend/ComponentDrawer.h"
#include "platform/widgets/Slider.h"

namespace drift {

class SliderDrawer : public TypedDrawer<Slider> {
protected:
    void DrawTyped(const Slider& slider, DrawContext& ctx) const override;
};

}  // namespace drift
