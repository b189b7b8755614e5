#pragma once
// Turns SDL events into the game's input: the mouse through the PointerRouter (as one finger), the
// wheel, the keys Escape (also the Android back key), Space, Q, W, N and the arrows, typing into a
// focused input field, and the window's own events (close, minimise, focus, resize, expose) as
// signals for the program's loop; every input event signals Input (the loop's idle clock).
#include <SDL.h>

#include "ui/input/PointerRouter.h"

namespace drift {

class Scene;

class SdlInput {
public:
    enum class Signal { None, Quit, Pause, Resume, Resized, Exposed, Input };

    SdlInput(Scene& scene, PointerRouter& pointer) : scene_(scene), pointer_(pointer) {}
    // scaleX/scaleY: output pixels per window coordinate (high-DPI windows draw at more pixels).
    Signal Handle(const SDL_Event& e, float scaleX, float scaleY, double now);

private:
    Signal Window(const SDL_WindowEvent& w);
    void Key(const SDL_KeyboardEvent& k, bool down);
    Scene& scene_;
    PointerRouter& pointer_;
};

}  // namespace drift
