// drift --screenshot FILE --frames N [--script FILE] [--size WxH]: a fresh game on the console (on a
// temporary data folder, unless --data-dir names one, with the scenarios' fixed clock), the script's
// commands, then N frames; its last frame is drawn offscreen (SDL's software renderer, no display
// needed) and written as a PNG.
#include <stdlib.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>

#include "app/desktop/DesktopPrograms.h"
#include "console/CommandLine.h"
#include "console/HeadlessConsole.h"
#include "console/HeadlessProgram.h"
#include "frontend/FrameRenderer.h"
#include "frontend/OffscreenTarget.h"
#include "frontend/SceneSetup.h"
#include "platform/engine/Scene.h"

namespace drift {

namespace fs = std::filesystem;

namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "drift-shot-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "temporary data folder");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Runs one console line; a command the console refused stops the shot, naming the line.
bool RunLine(HeadlessConsole& console, const std::string& line, int number, const std::string& file) {
    nlohmann::json reply = console.Handle(line);
    if (reply.is_null() || !reply.is_object() || !reply.contains("ok") || reply["ok"] == true) return true;
    std::fprintf(stderr, "drift: %s:%d: %s -> %s\n", file.c_str(), number, line.c_str(), reply.dump().c_str());
    return false;
}

}  // namespace

int RunScreenshot(const CommandLine& options) {
    std::ifstream script;
    if (!options.script.empty()) {
        script.open(options.script);
        if (!script) {
            std::fprintf(stderr, "drift: cannot read the script %s\n", options.script.c_str());
            return 2;
        }
    }
    try {
        std::unique_ptr<ScratchFolder> scratch;
        if (options.dataDir.empty()) scratch = std::make_unique<ScratchFolder>();
        const fs::path dataDir = scratch ? scratch->path() : fs::path(options.dataDir);
        std::ostringstream log;
        auto console = HeadlessProgram::MakeConsole(dataDir, options.seed.value_or(HeadlessProgram::kScenarioSeed),
                                                    HeadlessProgram::ScenarioClockStart(), &log, options.contentDir,
                                                    std::nullopt, HeadlessProgram::ScriptAsksForTutorial(options.script));
        // The script's taps and the picture see the interface laid out for the picture's shape.
        console->SetView(options.width, options.height);
        std::string line;
        for (int n = 1; script.is_open() && std::getline(script, line); ++n)
            if (!RunLine(*console, line, n, options.script)) {
                std::cerr << log.str();
                return 1;
            }
        if (options.frames > 0 && !RunLine(*console, "step " + std::to_string(options.frames / 60.0), 0, "--frames")) {
            std::cerr << log.str();
            return 1;
        }
        Scene& scene = console->scene();
        SceneSetup::EnsureCamera(scene);
        OffscreenTarget target(options.width, options.height);
        FrameRenderer frame(target.renderer(), options.contentDir);
        frame.Render(scene, options.width, options.height, scene.time().realtimeSinceStartup);
        WritePng(options.screenshot, options.width, options.height, target.ReadRgba());
        std::printf("drift: wrote %s (%dx%d) after %d frames\n", options.screenshot.c_str(), options.width,
                    options.height, scene.time().frameCount);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drift: %s\n", e.what());
        return 1;
    }
}

}  // namespace drift
