/*
 * Routes each SDL event to its receiver and tells the caller's loop what kind it was. Pointer
 * events are scaled to output pixels and go to the PointerRouter, whose focused field decides
 * where the keyboard goes: to that field while one is being edited, to the scene's input
 * otherwise. Window events change nothing here and only come back as signals.
 */
#include "frontend/SdlInput.h"

#include <optional>

#include "platform/engine/Scene.h"
#include "platform/widgets/InputField.h"

namespace drift {

namespace {
// Keys without a game meaning give nullopt, which SdlInput::Key drops. Both Enter keys become the
// one Key::Return.
std::optional<Key> GameKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_q: return Key::Q;
        case SDLK_w: return Key::W;
        case SDLK_n: return Key::N;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}
}  // namespace

SdlInput::Signal SdlInput::Handle(const SDL_Event& e, float sx, float sy, double now) {
    switch (e.type) {
        case SDL_QUIT: return Signal::Quit;
        case SDL_WINDOWEVENT: return Window(e.window);
        case SDL_MOUSEBUTTONDOWN:
            // SDL reports window coordinates: at a scale of 2, x = 100 becomes output pixel 200.
            // Other buttons press nothing but still count as input.
            if (e.button.button == SDL_BUTTON_LEFT) pointer_.Press(float(e.button.x) * sx, float(e.button.y) * sy, now);
            return Signal::Input;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) pointer_.Release(float(e.button.x) * sx, float(e.button.y) * sy, now);
            return Signal::Input;
        case SDL_MOUSEMOTION: pointer_.Move(float(e.motion.x) * sx, float(e.motion.y) * sy, now); return Signal::Input;
        case SDL_MOUSEWHEEL: pointer_.Wheel(e.wheel.preciseY); return Signal::Input;
        case SDL_TEXTINPUT:
            // Characters arrive here after the keyboard layout or input method has composed them;
            // Key handles just the editing keys.
            if (InputField* f = pointer_.focused()) f->Type(e.text.text);
            return Signal::Input;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so a held key is passed on once per press.
            if (!e.key.repeat) Key(e.key, true);
            return Signal::Input;
        case SDL_KEYUP: Key(e.key, false); return Signal::Input;
        default: break;
    }
    return Signal::None;
}

SdlInput::Signal SdlInput::Window(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: return Signal::Pause;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Signal::Resume;
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Signal::Resized;
        case SDL_WINDOWEVENT_EXPOSED: return Signal::Exposed;
        case SDL_WINDOWEVENT_CLOSE: return Signal::Quit;
        default: return Signal::None;
    }
}

void SdlInput::Key(const SDL_KeyboardEvent& k, bool down) {
    // While a field is being edited the keyboard types; it does not steer the game.
    if (InputField* f = pointer_.focused()) {
        if (!down) return;
        if (k.keysym.sym == SDLK_BACKSPACE) f->Backspace();
        // These keys finish the edit and go no further: the Escape that leaves a field does not
        // also reach the scene as Key::Escape.
        if (k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER || k.keysym.sym == SDLK_ESCAPE) {
            pointer_.EndEdit();
            SDL_StopTextInput();
        }
        return;
    }
    // The member function Key hides the enum of the same name inside this class, hence the
    // qualified drift::Key.
    std::optional<drift::Key> key = GameKey(k.keysym.sym);
    if (!key) return;
    if (down)
        scene_.input().PressKey(*key);
    else
        scene_.input().ReleaseKey(*key);
}

}  // namespace drift
