/*
 * Moves the alpha of a canvas group or graphic to a target, at once or through a routine that
 * writes it frame by frame. FadeTo stops the running routine, reads the starting alpha and keeps
 * the new routine's handle in routine_. The target is looked up again at each read and write, so
 * changing canvasGroup or graphic redirects a running fade.
 */
#include "platform/widgets/Fader.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"

namespace drift {

CanvasGroup* Fader::Group() const {
    if (canvasGroup) return canvasGroup;
    // An explicit graphic outranks the CanvasGroup on this object, so the search must stop here.
    if (graphic) return nullptr;
    return gameObject().GetComponent<CanvasGroup>();
}

Graphic* Fader::TargetGraphic() const { return graphic ? graphic : gameObject().GetComponent<Graphic>(); }

float Fader::alpha() const {
    if (CanvasGroup* g = Group()) return g->alpha;
    if (Graphic* g = TargetGraphic()) return g->color.a;
    return 0;
}

void Fader::SetAlpha(float a) {
    if (CanvasGroup* g = Group()) {
        g->alpha = a;
        return;
    }
    if (Graphic* g = TargetGraphic()) g->color.a = a;
}

void Fader::Stop() {
    if (routine_) StopRoutine(routine_);
    routine_ = {};
}

bool Fader::fading() const { return routine_ && scene().routines().IsRunning(routine_); }

void Fader::FadeTo(float target, float seconds, bool realtime) {
    Stop();
    if (!(seconds > 0) || !gameObject().activeInHierarchy()) {
        SetAlpha(target);
        return;
    }
    routine_ = StartRoutine(Fade(alpha(), target, seconds, realtime));
}

Routine Fader::Fade(float from, float target, float seconds, bool realtime) {
    // Summed frame times carry float rounding; a frame that lands within a hair of the end finishes it.
    const double slack = 1e-6 * std::max(1.0, double(seconds));
    double elapsed = 0;
    for (;;) {
        co_await NextFrame{};
        elapsed += realtime ? time().unscaledDeltaTime : time().deltaTime;
        if (elapsed + slack >= seconds) break;
        // From 1 to 0 over 0.5 s, 0.2 s in gives 0.6.
        SetAlpha(mathf::LerpUnclamped(from, target, float(elapsed / seconds)));
    }
    // Writes the exact target, since the loop ends without a step for the last frame.
    SetAlpha(target);
    routine_ = {};
}

}  // namespace drift
