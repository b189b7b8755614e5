/*
 * Builds a playable scene in the constructor and ends it in Finish. The scene comes first so that
 * its log can take warnings while the services are still being put together. The complete set then
 * moves into the scene, and the main scene and its camera are built on top. Finish quits before it
 * asks for the save problem, so the answer covers the quit's own save.
 */
#include "app/desktop/GameSession.h"

#include <cstdio>
#include <random>

#include "console/ProgramServices.h"
#include "frontend/DesktopReminders.h"
#include "frontend/CurlWebForm.h"
#include "frontend/SceneSetup.h"
#include "frontend/SdlAppBridge.h"
#include "frontend/SdlAudioOut.h"
#include "platform/services/Services.h"
#include "scene/MainScene.h"

namespace drift {

GameSession::GameSession(const std::filesystem::path& dataDir, std::optional<uint64_t> seed, bool withSound,
                         const std::string& contentDir, const std::function<void(Services&)>& adjust) {
    const uint64_t s = seed ? *seed : std::random_device{}();
    scene_ = std::make_unique<Scene>(s);
    Scene& scene = *scene_;
    scene.log().SetSink(Log::WriteToStderr);
    scene.log().Info("Drift: data folder " + dataDir.string() + ", seed " + std::to_string(s) +
                     (contentDir.empty() ? "" : ", content " + contentDir));
    std::string warning;
    auto services =
        ProgramServices::Make(dataDir, ProgramServices::SystemTrustedClock(), ProgramServices::SystemLocalClock(), warning);
    if (!warning.empty()) scene.log().Warning(warning);
    services->settings.contentDir = contentDir;
    services->app = std::make_unique<SdlAppBridge>();
    // Adverts are the local sponsor reel (the window lets it show once it is up); there is no video
    // playback for the house advert; reachability is the machine's own.
    services->adverts = std::make_unique<LocalReelNetwork>();
    services->video = std::make_unique<NoVideoSource>();
    services->reachability = std::make_unique<InterfaceReachability>();
    services->reminders = std::make_unique<DesktopReminders>();
    services->webForm = std::make_unique<CurlWebForm>();
    if (withSound) {
        auto audio = std::make_unique<SdlAudioOut>();
        // A sound device that will not open costs only a warning: the object is still installed
        // and the game goes on.
        if (!audio->open()) scene.log().Warning("No sound: " + audio->lastError());
        services->audio = std::move(audio);
    }
    // Runs after every service is set, so it can replace any of them; after the move below this
    // pointer is empty.
    if (adjust) adjust(*services);
    scene.SetServices(std::move(services));
    BuildMainScene(scene);
    SceneSetup::EnsureCamera(scene);
}

std::string GameSession::Finish() {
    scene_->Quit();
    return ProgramServices::SaveProblem(*scene_);
}

}  // namespace drift
