// The game in a window: SDL events to the game's input, then the game's 1/60 s steps owed since the
// last frame and one drawn frame, paced by FramePacer (the preferred 30 or 60 frames a second, 30
// after a minute without input; vsync when the display runs at that rate and vsync is seen to wait).
// Minimised or left, the game pauses and the loop blocks on events, redrawing only on an expose, a
// resize or input. Quit (which saves) on close or SIGINT/SIGTERM.
#include <SDL.h>
#include <stdlib.h>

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
#include "frontend/FramePacer.h"
#include "frontend/FrameRenderer.h"
#include "frontend/SdlInput.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Services.h"
#include "ui/CanvasFit.h"
#include "ui/OptionsMenu.h"
#include "ui/input/PointerRouter.h"

namespace drift {

namespace {

using Clock = std::chrono::steady_clock;

// While paused the loop wakes this often only to see whether a stop was asked for (a signal).
constexpr int kPausedWakeMs = 250;

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    int refresh = 60;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// Mesa's GL without a GPU (llvmpipe) starts a raster thread per core. The game's frames keep their
// rate on a few, and every extra thread costs CPU waking and waiting each frame (on 15 cores about a
// tenth of the playing cost). Only read by llvmpipe; a value the user set is kept.
constexpr const char* kSoftwareGlThreads = "3";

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

}  // namespace

int RunWindow(const CommandLine& options, const std::function<bool()>& stopRequested) {
    setenv("LP_NUM_THREADS", kSoftwareGlThreads, 0);  // before the video subsystem loads GL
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
        const IPrefs& prefs = *scene.services().prefs;

        const auto start = Clock::now();
        const auto seconds = [start](Clock::time_point t) { return std::chrono::duration<double>(t - start).count(); };
        FramePacer pacer(0);
        bool minimised = false, running = true;
        int outW = 1, outH = 1;
        float sx = 1, sy = 1;
        const auto measure = [&] {
            int winW = 1, winH = 1;
            SDL_GetWindowSize(w.window, &winW, &winH);
            SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
            CanvasFit::Apply(scene, ViewMapping::CanvasSize(outW, outH));  // a resize lays the interface out anew
            sx = float(outW) / float(std::max(winW, 1)), sy = float(outH) / float(std::max(winH, 1));
        };
        const auto handle = [&](const SDL_Event& e, double now) {
            if (recording) recording->Event(e, sx, sy);
            switch (input.Handle(e, sx, sy, now)) {
                case SdlInput::Signal::Quit: running = false; break;
                case SdlInput::Signal::Pause:
                    minimised = minimised || (e.window.event == SDL_WINDOWEVENT_MINIMIZED);
                    if (!scene.paused()) scene.SetPaused(true);  // saves, hands the reminders on
                    pacer.Pause();
                    break;
                case SdlInput::Signal::Resume:
                    minimised = false;
                    if (scene.paused()) scene.SetPaused(false);
                    pacer.Resume(seconds(Clock::now()));
                    break;
                case SdlInput::Signal::Resized:
                    measure();
                    pacer.RequestRedraw();
                    break;
                case SdlInput::Signal::Exposed: pacer.RequestRedraw(); break;
                case SdlInput::Signal::Input:
                    pacer.OnInput(now);
                    // A stopped game looks the same wherever the pointer rests: only presses, the
                    // wheel and keys are worth a paused redraw.
                    if (e.type != SDL_MOUSEMOTION) pacer.RequestRedraw();
                    break;
                default: break;
            }
        };
        const auto draw = [&](double now) {
            frame.Render(scene, outW, outH, now);
            SDL_RenderPresent(w.renderer);
        };
        measure();
        while (running && !(stopRequested && stopRequested())) {
            pacer.SetPreferredRate(OptionsMenu::FrameRateIn(prefs));
            pacer.SetCap(scene.time().targetFrameRate);
            if (pacer.paused()) {
                // A paused game stands still: block until something happens, draw only when asked.
                SDL_Event e;
                if (SDL_WaitEventTimeout(&e, kPausedWakeMs)) {
                    const auto woken = Clock::now();
                    if (recording) recording->Time(woken - start);
                    const double now = seconds(woken);
                    handle(e, now);
                    while (running && SDL_PollEvent(&e)) handle(e, now);
                }
                if (running && pacer.paused() && pacer.TakeRedraw() && !minimised) draw(seconds(Clock::now()));
                continue;
            }

            const auto turn = Clock::now();
            if (recording) recording->Time(turn - start);
            const double now = seconds(turn);
            SDL_Event e;
            while (running && SDL_PollEvent(&e)) handle(e, now);
            if (!running) break;
            if (pacer.paused()) continue;
            measure();
            if (pointer.focused() && !SDL_IsTextInputActive()) SDL_StartTextInput();
            if (!pointer.focused() && SDL_IsTextInputActive()) SDL_StopTextInput();

            const int steps = pacer.StepsFor(now);
            const float dt = float(FramePacer::kStep);
            if (recording && steps > 0) recording->Step(outW, outH, steps);
            pointer.SetView(ViewMapping::ForScene(outW, outH, scene));
            for (int i = 0; i < steps; ++i) {
                pointer.BeginFrame(dt, now);
                if (reels) reels->Tick(dt);
                scene.Step(dt, dt);
            }
            // A frame that would show the last one again is neither drawn nor presented.
            const bool drawn = frame.Render(scene, outW, outH, now, true);
            const bool vsync = pacer.WantVsync(w.refresh, now);
            if (vsync != pacer.vsync() && SDL_RenderSetVSync(w.renderer, vsync ? 1 : 0) == 0) pacer.SetVsync(vsync);
            if (drawn) SDL_RenderPresent(w.renderer);
            const double next = drawn ? pacer.FramePresented(seconds(Clock::now())) : pacer.FrameKept(seconds(Clock::now()));
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(next)));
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
