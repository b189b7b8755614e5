#pragma once
// What a recorded game starts from and how a replay starts from the same: the header of a recording
// (this build, the content's hash, the seed, both clocks), the save and preferences of the data
// folder it plays on, and those files put into the replay's own folder. A save that cannot be read
// is not recorded: the game would start from its backups, which the recording does not carry.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "console/ReplayFile.h"
#include "platform/services/DateTime.h"

namespace drift {

struct Services;

class ReplayStart {
public:
    static ReplayFile Header(const std::string& kind, uint64_t seed, DateTime utc, DateTime local,
                             const std::string& contentDir);
    // The data folder's save and preferences into the header (call with the folder's lock held,
    // before the game loads). Throws ReplayFileError when the save cannot be read.
    static void CaptureFiles(ReplayFile& header, const std::filesystem::path& dataDir);
    // A folder for the replay: the one given, which must be empty or not yet there (a replay never
    // writes over a game), else nothing; then the recorded save and preferences into it.
    // Throws ReplayFileError for a folder that holds files.
    static void CheckEmpty(const std::filesystem::path& dataDir);
    static void InstallFiles(const ReplayFile& recording, const std::filesystem::path& dataDir);
    // The replay's services over dataDir: the program's, with both clocks manual from the recorded start.
    static std::unique_ptr<Services> MakeServices(const ReplayFile& recording, const std::filesystem::path& dataDir,
                                                  const std::string& contentDir, std::string& warning);
    static DateTime Utc(const ReplayFile& r) { return DateTime::FromMicros(r.utcMicros); }
    static DateTime Local(const ReplayFile& r) { return DateTime::FromMicros(r.localMicros); }
};

}  // namespace drift
