/*
 * Assembles the services a program runs on, and reports after the quit what could not be saved.
 * Make starts from the headless set and replaces parts of it with ones backed by the data folder,
 * in an order that matters: lock, clean-up, then files. Problems the game can live with are
 * gathered as text for the caller instead of being thrown.
 */
#include "console/ProgramServices.h"

#include <exception>

#include "core/GameIdentity.h"
#include "core/SaveManager.h"
#include "platform/engine/Scene.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/DataFolderLock.h"
#include "platform/services/FilePrefs.h"
#include "platform/services/FileSaveStore.h"
#include "platform/services/JsonLinesAnalytics.h"

namespace drift {

namespace {
// Joins messages with "; ", so "a" followed by "b" gives "a; b" with no leading separator.
void AddWarning(std::string& warning, const std::string& text) {
    warning += (warning.empty() ? "" : "; ") + text;
}
}  // namespace

std::unique_ptr<Services> ProgramServices::Make(const std::filesystem::path& dataDir,
                                                std::unique_ptr<IClock> trusted,
                                                std::unique_ptr<IClock> local, std::string& warning) {
    warning.clear();
    std::unique_ptr<DataFolderLock> lock = DataFolderLock::Acquire(dataDir);
    if (!lock->problem().empty()) AddWarning(warning, "No lock on the data folder: " + lock->problem());
    // Only the lock's holder may clear temporaries: without the lock, another process could be
    // halfway through writing one.
    if (lock->held()) AtomicFile::RemoveTemporariesIn(dataDir);
    auto s = Services::Headless();
    // The services own the lock from here on, so the folder stays held as long as they live.
    s->folderLock = std::move(lock);
    s->settings.attributionApiKey = GameIdentity::kAttributionApiKey;
    s->settings.newGameTutorial = true;  // a player's new game teaches the game
    s->saveStore = std::make_unique<FileSaveStore>(dataDir, GameIdentity::SaveFormat());
    auto prefs = std::make_unique<FilePrefs>(dataDir / "prefs.json", GameIdentity::PrefsFormat());
    if (!prefs->loadError().empty())
        AddWarning(warning, "Preferences could not be read, starting without them: " + prefs->loadError());
    // An unreadable preferences file is not written over for the identifier's sake.
    s->device = std::make_unique<FixedDeviceIdentity>(prefs->loadError().empty() ? FixedDeviceIdentity::FromPrefs(*prefs)
                                                                                 : FixedDeviceIdentity::Random());
    // A new identifier is written at once: a game killed before its first quit keeps it all the same.
    if (prefs->loadError().empty()) {
        // A failed write only adds a warning; the game goes on with the identifier in memory.
        try {
            prefs->Save();
        } catch (const std::exception& e) {
            AddWarning(warning, std::string("The device identifier could not be kept: ") + e.what());
        }
    }
    // Moved last, since the steps above still read and save through the local pointer, which is
    // null afterwards.
    s->prefs = std::move(prefs);
    s->analytics = std::make_unique<JsonLinesAnalytics>(dataDir / "analytics.jsonl");
    // The programs put the front-end's poster in where the build has one.
    s->webForm = std::make_unique<UnavailableWebForm>();
    s->trustedClock = std::move(trusted);
    s->localClock = std::move(local);
    return s;
}

std::unique_ptr<IClock> ProgramServices::SystemTrustedClock() {
    return std::make_unique<TrustedClock>(std::make_unique<SystemClock>(ClockZone::Utc));
}

std::unique_ptr<IClock> ProgramServices::SystemLocalClock() { return std::make_unique<SystemClock>(ClockZone::Local); }

// The two checks are independent: a failed game save does not stop the preferences from being
// written, and both problems can be returned together.
std::string ProgramServices::SaveProblem(Scene& scene) {
    std::string problem;
    // Reads the outcome of the last save and does not save itself, hence the need to call this
    // after the quit. A scene without a SaveManager reports nothing here.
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
