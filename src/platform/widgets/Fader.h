#pragma once
// Fades an alpha to a target over a duration, linearly, once per frame after Update. What it fades:
// canvasGroup when set, else graphic when set, else the CanvasGroup on its own object, else the
// Graphic there. Game-time fades follow the scaled frame time (they stand still at timeScale 0);
// real-time fades ignore the time scale.
//
// FadeTo cancels a running fade and starts from the current alpha; a duration of 0 or less sets the
// target at once. The fade ends when its object is deactivated or destroyed; a fade asked for while
// the object is inactive sets the target at once, since nothing would run it.
#include "platform/engine/Component.h"

namespace drift {

class CanvasGroup;
class Graphic;

class Fader : public Component {
public:
    CanvasGroup* canvasGroup = nullptr;
    Graphic* graphic = nullptr;

    void FadeTo(float target, float seconds, bool realtime = false);
    void Stop();
    bool fading() const;
    float alpha() const;
    void SetAlpha(float a);

private:
    Routine Fade(float from, float target, float seconds, bool realtime);
    CanvasGroup* Group() const;
    Graphic* TargetGraphic() const;
    RoutineHandle routine_;
};

}  // namespace drift
