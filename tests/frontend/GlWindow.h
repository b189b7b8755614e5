#pragma once
// A hidden window with SDL's OpenGL renderer, for the tests that need GL. Without a display there is
// none, and the test skips, unless DRIFT_GL_TESTS asks for GL (the tests' run under xvfb-run), where
// it fails: DRIFT_NEED_GL(window) says which.
#include <SDL.h>

#include <cstdlib>
#include <string>

namespace drift::test {

class GlWindow {
public:
    GlWindow(int width, int height) {
        if (!std::getenv("DISPLAY") || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            problem_ = std::string("no display for a GL renderer: ") + SDL_GetError();
            return;
        }
        video_ = true;
        window_ = SDL_CreateWindow("gl test", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
        if (!renderer_) problem_ = std::string("no GL renderer: ") + SDL_GetError();
        else SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    ~GlWindow() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    const std::string& problem() const { return problem_; }
    static bool Required() { return std::getenv("DRIFT_GL_TESTS") != nullptr; }

private:
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string problem_;
};

}  // namespace drift::test

#define DRIFT_NEED_GL(gl)                                                      \
    do {                                                                       \
        if (!(gl).renderer()) {                                                \
            if (::drift::test::GlWindow::Required()) FAIL() << (gl).problem(); \
            GTEST_SKIP() << (gl).problem();                                    \
        }                                                                      \
    } while (0)
