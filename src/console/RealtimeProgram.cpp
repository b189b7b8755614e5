/*
 * Assembles one game from the command-line options and plays it to its end. The data folder and
 * seed come first, then the scene with its log and services, then the main scene's contents, and
 * last the loop that feeds it standard input. Quitting the scene and looking for a save problem
 * follow the loop, and that problem alone decides between the two exit statuses.
 */
#include "console/RealtimeProgram.h"

#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "console/InputLines.h"
#include "console/ProgramServices.h"
#include "console/RealtimeLoop.h"
#include "core/GameIdentity.h"
#include "platform/engine/Scene.h"
#include "platform/services/DataFolder.h"
#include "scene/MainScene.h"

namespace drift {

int RealtimeProgram::Run(const CommandLine& options, std::function<bool()> stopRequested) {
    const std::filesystem::path dataDir = DataFolder::Find(GameIdentity::kFolderName, options.dataDir);
    // The test is for presence, so a given seed of 0 is used as it stands.
    const uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    Scene scene(seed);
    scene.log().SetSink(Log::WriteToStderr);
    scene.log().Info("Drift: data folder " + dataDir.string() + ", seed " + std::to_string(seed) + ", content " +
                     options.contentDir);
    std::string warning;
    scene.SetServices(ProgramServices::Make(dataDir, ProgramServices::SystemTrustedClock(),
                                            ProgramServices::SystemLocalClock(), warning));
    if (!warning.empty()) scene.log().Warning(warning);
    scene.services().settings.contentDir = options.contentDir;
    if (options.webForm) scene.services().webForm = options.webForm();
    BuildMainScene(scene);

    InputLines input(STDIN_FILENO);
    RealtimeLoop loop(scene, input, std::move(stopRequested));
    loop.Run();

    scene.Quit();
    std::string problem = ProgramServices::SaveProblem(scene);
    if (problem.empty()) return 0;
    std::fprintf(stderr, "drift: %s\n", problem.c_str());
    return 1;
}

}  // namespace drift
