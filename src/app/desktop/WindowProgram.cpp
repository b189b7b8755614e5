// The game in a window: SDL events to the game's input, one game frame and one drawn frame per loop,
// paced to the game's target frame rate (by vsync when the display's rate is that rate), pause on
// minimise or focus loss, quit (which saves) on close or SIGINT/SIGTERM.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <cstdio>
#include <thread>

#include "app/desktop/DesktopPrograms.h"
#include "app/desktop/GameSession.h"
#include "app/desktop/WindowRecording.h"
#include "console/CommandLine.h"
#include "core/GameIdentity.h"
#include "frontend/FrameRenderer.h"
#include "frontend/SdlInput.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Services.h"
#include "ui/input/PointerRouter.h"

namespace drift {

namespace {

using Clock = std::chrono::steady_clock;

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;
    int refresh = 60;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

bool OpenWindow(Window& w, int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    w.window = SDL_CreateWindow("Drift", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w.window) return false;
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (!w.renderer) return false;
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(w.window, &mode) == 0 && mode.refresh_rate > 0) w.refresh = mode.refresh_rate;
    SDL_SetWindowMinimumSize(w.window, 270, 480);
    return true;
}

// Vsync paces the loop only when the display runs at the game's rate; otherwise the loop sleeps.
void MatchVsync(Window& w, int target) {
    bool want = target == w.refresh;
    if (want == w.vsync) return;
    if (SDL_RenderSetVSync(w.renderer, want ? 1 : 0) == 0) w.vsync = want;
}

}  // namespace

int RunWindow(const CommandLine& options, const std::function<bool()>& stopRequested) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "drift: no window could be opened (%s); try drift --headless\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    {
        // The game first: a data folder another drift holds stops here, before any window shows.
        std::unique_ptr<WindowRecording> recording;  // --record: the inputs to a file
        std::unique_ptr<GameSession> game;
        try {
            const auto dataDir = DataFolder::Find(GameIdentity::kFolderName, options.dataDir);
            recording = WindowRecording::ForOptions(options, dataDir);
            game = std::make_unique<GameSession>(dataDir, recording ? recording->seed() : options.seed, true, options.contentDir,
                                                 WindowRecording::Adjuster(recording.get()));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "drift: %s\n", e.what());
            SDL_Quit();
            return 1;
        }
        GameSession& session = *game;
        Window w;
        if (!OpenWindow(w, options.width, options.height)) {
            std::fprintf(stderr, "drift: no window could be opened (%s)\n", SDL_GetError());
            SDL_Quit();
            return 1;
        }
        Scene& scene = session.scene();
        FrameRenderer frame(w.renderer, options.contentDir);
        // A window with its fonts: the sponsor reel can show from now on.
        LocalReelNetwork* reels = scene.services().localReels();
        if (reels) reels->SetDisplayProblem("");
        PointerRouter pointer(scene);
        SdlInput input(scene, pointer);

        const auto start = Clock::now();
        auto last = start;
        bool paused = false, minimised = false, running = true;
        while (running && !(stopRequested && stopRequested())) {
            const auto now = Clock::now();
            const double realNow = std::chrono::duration<double>(now - start).count();
            if (recording) recording->Time(now - start);
            int winW = 1, winH = 1, outW = 1, outH = 1;
            SDL_GetWindowSize(w.window, &winW, &winH);
            SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
            const float sx = float(outW) / float(std::max(winW, 1)), sy = float(outH) / float(std::max(winH, 1));
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (recording) recording->Event(e, sx, sy);
                switch (input.Handle(e, sx, sy, realNow)) {
                    case SdlInput::Signal::Quit: running = false; break;
                    case SdlInput::Signal::Pause:
                        minimised = minimised || (e.window.event == SDL_WINDOWEVENT_MINIMIZED);
                        if (!paused) scene.SetPaused(paused = true);
                        break;
                    case SdlInput::Signal::Resume:
                        minimised = false;
                        if (paused) scene.SetPaused(paused = false);
                        break;
                    default: break;
                }
            }
            if (!running) break;
            if (pointer.focused() && !SDL_IsTextInputActive()) SDL_StartTextInput();
            if (!pointer.focused() && SDL_IsTextInputActive()) SDL_StopTextInput();

            const float realDt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
            last = now;
            if (paused) {
                // A paused game stands still; its window is redrawn now and then (unless minimised).
                if (!minimised) {
                    frame.Render(scene, outW, outH, realNow);
                    SDL_RenderPresent(w.renderer);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                continue;
            }
            if (recording) recording->Step(outW, outH);
            pointer.SetView(ViewMapping(outW, outH));
            pointer.BeginFrame(realDt, realNow);
            if (reels) reels->Tick(realDt);
            scene.Step(realDt, realDt);
            frame.Render(scene, outW, outH, realNow);
            const int target = std::clamp(scene.time().targetFrameRate, 10, 240);
            MatchVsync(w, target);
            SDL_RenderPresent(w.renderer);
            if (!w.vsync) std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / target));
        }
        if (recording) recording->Finish(scene);
        std::string problem = session.Finish();
        if (!problem.empty()) {
            std::fprintf(stderr, "drift: %s\n", problem.c_str());
            status = 1;
        }
    }
    SDL_Quit();
    return status;
}

}  // namespace drift
