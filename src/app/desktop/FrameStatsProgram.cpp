// drift --frame-stats N: the player's current game run for N frames of 1/60 s, each drawn, with the
// median and 95th percentile of the time spent in the game's frame (logic) and in drawing. Drawn in
// a window when there is a display, else offscreen with the software renderer. Nothing is saved.
// kWarmUpFrames frames are run and drawn first and not counted: the first frames load the save,
// build caches and fill the glyph atlas and texture cache, which no later frame pays for.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/DesktopPrograms.h"
#include "app/desktop/GameSession.h"
#include "console/CommandLine.h"
#include "core/GameIdentity.h"
#include "core/SaveManager.h"
#include "frontend/FrameRenderer.h"
#include "frontend/OffscreenTarget.h"
#include "platform/services/DataFolder.h"
#include "ui/CanvasFit.h"
#include "ui/input/ViewMapping.h"

namespace drift {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 120;  // 2 s of game time

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = size_t(p * double(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

struct Surface {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<OffscreenTarget> offscreen;
    const char* kind = "offscreen, software";
    ~Surface() {
        offscreen.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// A window only on a real display; SDL's offscreen and dummy drivers draw nothing anyone sees.
bool RealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string(driver) != "offscreen" && std::string(driver) != "dummy";
}

void Open(Surface& s, int w, int h) {
    if (SDL_Init(SDL_INIT_VIDEO) == 0 && RealDisplay()) {
        s.window = SDL_CreateWindow("Drift frame stats", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
        if (s.window) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (s.window && !s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
        if (s.renderer) {
            SDL_RendererInfo info;
            SDL_GetRendererInfo(s.renderer, &info);
            static char kind[64];
            std::snprintf(kind, sizeof kind, "window, %s renderer", info.name);
            s.kind = kind;
            return;
        }
    }
    s.offscreen = std::make_unique<OffscreenTarget>(w, h);
    s.renderer = s.offscreen->renderer();
}

}  // namespace

int RunFrameStats(const CommandLine& options) {
    try {
        GameSession session(DataFolder::Find(GameIdentity::kFolderName, options.dataDir), options.seed, false, options.contentDir);
        Scene& scene = session.scene();
        // Measuring must not change the player's game: no autosave either.
        if (SaveManager* saves = scene.Instance<SaveManager>()) saves->preventSave = true;
        Surface surface;
        Open(surface, options.width, options.height);
        FrameRenderer frame(surface.renderer, options.contentDir);
        std::vector<double> logic, draw, total;
        const float dt = 1.0f / 60.0f;
        for (int i = -kWarmUpFrames; i < options.frameStats; ++i) {
            if (surface.window) {
                SDL_Event e;
                while (SDL_PollEvent(&e)) {
                }
            }
            auto t0 = Clock::now();
            scene.Step(dt, dt);
            auto t1 = Clock::now();
            int w = options.width, h = options.height;
            if (surface.window) SDL_GetRendererOutputSize(surface.renderer, &w, &h);
            CanvasFit::Apply(scene, ViewMapping::CanvasSize(w, h));
            frame.Render(scene, w, h, scene.time().realtimeSinceStartup);
            SDL_RenderPresent(surface.renderer);
            auto t2 = Clock::now();
            if (i < 0) continue;  // warming up
            logic.push_back(Ms(t1 - t0));
            draw.push_back(Ms(t2 - t1));
            total.push_back(Ms(t2 - t0));
        }
        std::printf("drift: %d frames at %dx%d (%s), after %d warm-up frames not counted\n", options.frameStats,
                    options.width, options.height, surface.kind, kWarmUpFrames);
        std::printf("          median    p95  (ms)\n");
        std::printf("  logic  %7.2f %7.2f\n", Percentile(logic, 0.5), Percentile(logic, 0.95));
        std::printf("  draw   %7.2f %7.2f\n", Percentile(draw, 0.5), Percentile(draw, 0.95));
        std::printf("  frame  %7.2f %7.2f\n", Percentile(total, 0.5), Percentile(total, 0.95));
        // Measuring must not change the player's game: it is left without quitting (no save).
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drift: %s\n", e.what());
        return 1;
    }
}

}  // namespace drift
