#pragma once
// `drift --headless --record FILE`: the console as --headless runs it, with every command line
// written to FILE as "c LINE" (in order; the console's time moves only by its commands, so the order
// is the whole timing). Its replay runs the same lines on a console built from the same start and
// returns the state the game reached, taken after the last line (before the quit path's save).
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

#include "console/CommandLine.h"
#include "console/ReplayFile.h"

namespace drift {

class ConsoleReplay {
public:
    // Like HeadlessProgram::RunConsole; 2 also when the recording cannot be started.
    static int Record(const CommandLine& options, std::istream& in, std::ostream& out, std::ostream& err,
                      std::function<bool()> stop);
    // Throws ReplayFileError for a body line that is no console line.
    static nlohmann::json Replay(const ReplayFile& recording, const std::filesystem::path& dataDir,
                                 const std::string& contentDir, std::ostream& err);
};

}  // namespace drift
