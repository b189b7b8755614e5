/*
 * Handles both ends of a recording's starting point. Header and CaptureFiles put the build,
 * content, seed, clocks, save and preferences into a ReplayFile; InstallFiles and MakeServices
 * turn one back into a data folder and the services that run on it. CheckEmpty belongs before
 * InstallFiles, since the installed files would themselves make the folder count as full.
 */
#include "console/ReplayStart.h"

#include <cmath>
#include <exception>
#include <system_error>

#include "console/ProgramServices.h"
#include "console/ReplayClock.h"
#include "core/GameIdentity.h"
#include "core/SaveManager.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/FileSaveStore.h"
#include "platform/services/SaveFileFormat.h"
#include "platform/services/Services.h"

namespace drift {

namespace fs = std::filesystem;

namespace {
constexpr const char* kPrefsFile = "prefs.json";

// Asks the store for the path, so capturing and installing use the same place that FileSaveStore
// itself gives for the save.
fs::path SavePath(const fs::path& dataDir) {
    return FileSaveStore(dataDir, GameIdentity::SaveFormat()).FullPath(SaveManager::kSaveFile);
}
}  // namespace

ReplayFile ReplayStart::Header(const std::string& kind, uint64_t seed, DateTime utc, DateTime local,
                               const std::string& contentDir) {
    ReplayFile r;
    r.program = ReplayFile::ProgramId();
    r.content = ReplayFile::ContentHash(contentDir.empty() ? fs::path(DRIFT_DATA_DIR) : fs::path(contentDir));
    r.kind = kind;
    r.seed = seed;
    r.utcMicros = utc.Micros();
    r.localMicros = local.Micros();
    return r;
}

// Must run before the game writes to the folder, or the recording would hold a later save than the
// one it started from. A file that does not exist leaves its field unset, which the writer then
// leaves out.
void ReplayStart::CaptureFiles(ReplayFile& header, const fs::path& dataDir) {
    std::error_code ec;
    const fs::path save = SavePath(dataDir);
    if (fs::exists(save, ec)) {
        try {
            std::string text = AtomicFile::Read(save);
            // Decoded only as a check: the result is dropped and the raw text is what gets
            // recorded. If it throws, saveText stays unset and the recording is refused.
            SaveFileFormat::Decode(text, save.string(), GameIdentity::SaveFormat());
            header.saveText = std::move(text);
        } catch (const std::exception& e) {
            throw ReplayFileError(std::string("the save cannot be recorded: ") + e.what() +
                                  "; start the game once without --record to recover it, or record a new game "
                                  "with --data-dir on an empty folder");
        }
    }
    const fs::path prefs = dataDir / kPrefsFile;
    if (fs::exists(prefs, ec)) {
        try {
            header.prefsText = AtomicFile::Read(prefs);
        } catch (const std::exception& e) {
            throw ReplayFileError(std::string("the preferences cannot be recorded: ") + e.what());
        }
    }
}

void ReplayStart::CheckEmpty(const fs::path& dataDir) {
    std::error_code ec;
    // A folder that does not exist yet is fine, since InstallFiles creates it.
    if (!fs::exists(dataDir, ec)) return;
    if (!fs::is_directory(dataDir, ec)) throw ReplayFileError(dataDir.string() + " is not a folder");
    if (!fs::is_empty(dataDir, ec))
        throw ReplayFileError("a replay plays on an empty data folder and " + dataDir.string() +
                              " holds files; leave out --data-dir for a scratch folder");
}

void ReplayStart::InstallFiles(const ReplayFile& r, const fs::path& dataDir) {
    AtomicFile::MakeFolders(dataDir);
    // Without a recorded save nothing is written, so the replay begins as a new game, just as the
    // recording did.
    if (r.saveText) {
        const fs::path save = SavePath(dataDir);
        AtomicFile::MakeFolders(save.parent_path());
        AtomicFile::Write(save, *r.saveText, /*keepBackup=*/false);
    }
    if (r.prefsText) AtomicFile::Write(dataDir / kPrefsFile, *r.prefsText, /*keepBackup=*/false);
}

std::unique_ptr<Services> ReplayStart::MakeServices(const ReplayFile& r, const fs::path& dataDir,
                                                    const std::string& contentDir, std::string& warning) {
    // The offset is the gap between the two recorded clocks in whole seconds. Rounding drops the
    // moment that may pass between reading one and the other: 7200.000003 becomes 7200, two hours.
    const double offset = std::round(Local(r).SecondsSince(Utc(r)));
    // Only the first clock is made trusted and so honours NeverBefore. It already holds UTC, hence
    // offset 0, while the local one needs its offset for ToUtc.
    auto services = ProgramServices::Make(dataDir, std::make_unique<ReplayClock>(Utc(r), 0, true),
                                          std::make_unique<ReplayClock>(Local(r), offset, false), warning);
    services->settings.contentDir = contentDir;
    return services;
}

}  // namespace drift
