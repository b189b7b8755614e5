#pragma once
// `drift --replay FILE [--expect STATEFILE] [--data-dir EMPTYDIR]`: a recording played back headless
// at full speed, on a scratch data folder (or an empty one given), from the save it started from.
// The end state goes to out as one line of JSON; it must equal the recorded one (and STATEFILE's).
// With --partial a recording cut short plays as far as its whole lines go, with nothing to compare.
// Exit status: 0 the same state, 1 another state, 2 a file that cannot be replayed here (unreadable,
// damaged, of another build or content, a window recording without the front-end).
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

#include "console/CommandLine.h"
#include "console/ReplayFile.h"

namespace drift {

class ReplayProgram {
public:
    // Plays a window recording on dataDir and returns the end state (the front-end's; none without it).
    using WindowReplay = std::function<nlohmann::json(const ReplayFile& recording, const std::filesystem::path& dataDir,
                                                      const std::string& contentDir, std::ostream& err)>;
    static int Run(const CommandLine& options, const WindowReplay& window, std::ostream& out, std::ostream& err);
};

}  // namespace drift
