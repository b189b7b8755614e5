#include "console/ProgramServices.h"

#include <exception>

#include "core/GameIdentity.h"
#include "core/SaveManager.h"
#include "platform/engine/Scene.h"
#include "platform/services/FilePrefs.h"
#include "platform/services/FileSaveStore.h"

namespace drift {

std::unique_ptr<Services> ProgramServices::Make(const std::filesystem::path& dataDir,
                                                std::unique_ptr<IClock> trusted,
                                                std::unique_ptr<IClock> local, std::string& warning) {
    auto s = Services::Headless();
    s->settings.attributionApiKey = GameIdentity::kAttributionApiKey;
    s->saveStore = std::make_unique<FileSaveStore>(dataDir, GameIdentity::SaveFormat());
    auto prefs = std::make_unique<FilePrefs>(dataDir / "prefs.json", GameIdentity::PrefsFormat());
    warning = prefs->loadError().empty()
                  ? ""
                  : "Preferences could not be read, starting without them: " + prefs->loadError();
    s->prefs = std::move(prefs);
    s->trustedClock = std::move(trusted);
    s->localClock = std::move(local);
    return s;
}

std::string ProgramServices::SaveProblem(Scene& scene) {
    std::string problem;
    if (SaveManager* saves = scene.Instance<SaveManager>(); saves && saves->lastSaveFailed())
        problem = "the game was not saved (see the log)";
    try {
        scene.services().prefs->Save();
    } catch (const std::exception& e) {
        problem += (problem.empty() ? "" : "; ") + std::string("the preferences were not saved: ") + e.what();
    }
    return problem;
}

}  // namespace drift
