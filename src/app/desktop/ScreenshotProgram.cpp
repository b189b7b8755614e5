// drift --screenshot FILE --frames N [--script FILE] [--size WxH]: a fresh game run headless, then its
// last frame drawn offscreen (SDL's software renderer, no display needed) and written as a PNG.
#include <cstdio>
#include <exception>

#include "app/desktop/DesktopPrograms.h"
#include "app/desktop/GameSession.h"
#include "console/CommandLine.h"
#include "frontend/FrameRenderer.h"
#include "frontend/OffscreenTarget.h"

namespace drift {

int RunScreenshot(const CommandLine& options) {
    if (!options.script.empty()) {
        std::fprintf(stderr, "drift: --script needs the console, which this build does not have yet\n");
        return 2;
    }
    try {
        auto session = GameSession::Fresh(options.seed ? *options.seed : 1);
        const float dt = 1.0f / 60.0f;
        for (int i = 0; i < options.frames; ++i) session->Step(dt, dt);
        OffscreenTarget target(options.width, options.height);
        FrameRenderer frame(target.renderer());
        Scene& scene = session->scene();
        frame.Render(scene, options.width, options.height, scene.time().realtimeSinceStartup);
        WritePng(options.screenshot, options.width, options.height, target.ReadRgba());
        std::printf("drift: wrote %s (%dx%d) after %d frames\n", options.screenshot.c_str(), options.width,
                    options.height, options.frames);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drift: %s\n", e.what());
        return 1;
    }
}

}  // namespace drift
