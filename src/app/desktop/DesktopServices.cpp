/*
 * Builds the desktop services by starting from the headless set and replacing members one by one,
 * so whatever is not replaced keeps its headless version; unreadable preferences or sound that
 * will not open only log a warning.
 */
#include "app/desktop/DesktopServices.h"

#include "frontend/SdlAppBridge.h"
#include "frontend/SdlAudioOut.h"
#include "platform/engine/Scene.h"
#include "platform/services/FilePrefs.h"
#include "platform/services/FileSaveStore.h"

namespace drift {

std::unique_ptr<Services> DesktopServices::Make(Scene& scene, const std::filesystem::path& dataDir, bool withSound) {
    auto s = Services::Headless();
    s->saveStore = std::make_unique<FileSaveStore>(dataDir);
    auto prefs = std::make_unique<FilePrefs>(dataDir / "prefs.json");
    if (!prefs->loadError().empty())
        scene.log().Warning("Preferences could not be read, starting without them: " + prefs->loadError());
    // Moved only now, since loadError() is read through this pointer above.
    s->prefs = std::move(prefs);
    s->trustedClock = std::make_unique<SystemClock>();
    s->localClock = std::make_unique<SystemClock>();
    s->app = std::make_unique<SdlAppBridge>();
    if (withSound) {
        auto audio = std::make_unique<SdlAudioOut>();
        if (!audio->open()) scene.log().Warning("No sound: " + audio->lastError());
        s->audio = std::move(audio);
    }
    return s;
}

}  // namespace drift
