#pragma once
// A sprite drawn over its RectTransform, tinted by color. fillAmount shows part of it (progress bars,
// radial timers); the front-end reads FillAmount(), which is always within 0..1.
#include <string>

#include "platform/widgets/Graphic.h"

namespace drift {

enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    std::string sprite;  // key of the picture; empty draws a plain rectangle of color
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    // Stores the amount clamped to 0..1 (NaN counts as 0).
    void SetFillAmount(float v) { fillAmount = Clamp(v); }
    float FillAmount() const { return Clamp(fillAmount); }
    void SetSprite(std::string key) { sprite = std::move(key); }

private:
    static float Clamp(float v) { return v > 0 ? (v < 1 ? v : 1.0f) : 0.0f; }
};

}  // namespace drift
