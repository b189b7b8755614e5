/*
 * Runs a headless console while writing down its command lines, and later feeds those lines to a
 * second console built from the recorded seed and times. Both paths build it through
 * HeadlessProgram::MakeConsole with no feedback poster, and both take ReplayState::Of before Quit,
 * so the two end states can be compared. Record reports failures as an exit status; Replay lets
 * exceptions out to its caller.
 */
#include "console/ConsoleReplay.h"

#include <fstream>
#include <ostream>
#include <random>

#include "console/HeadlessProgram.h"
#include "console/ReplayStart.h"
#include "console/ReplayState.h"
#include "core/GameIdentity.h"
#include "platform/services/Clock.h"
#include "platform/services/DataFolder.h"

namespace drift {

namespace fs = std::filesystem;

namespace {
// Replay cuts this prefix off with substr(2), so its length and that number must change together.
constexpr const char* kCommand = "c ";

// A stream that keeps nothing: the replay's replies are not the point, its end state is.
class NullBuffer : public std::streambuf {
protected:
    // Handing c back reports success; the base class returns eof, which would turn the stream bad.
    int overflow(int c) override { return c; }
};
}  // namespace

int ConsoleReplay::Record(const CommandLine& options, std::istream& in, std::ostream& out, std::ostream& err,
                          std::function<bool()> stop) {
    std::ifstream script;
    if (!HeadlessProgram::OpenScript(options, script, err)) return 2;
    const fs::path dataDir = DataFolder::Find(GameIdentity::kFolderName, options.dataDir);
    const uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    const DateTime utc = SystemClock(ClockZone::Utc).Now(), local = SystemClock(ClockZone::Local).Now();
    std::unique_ptr<ReplayWriter> writer;
    try {
        ReplayFile header = ReplayStart::Header("console", seed, utc, local, options.contentDir);
        // Done before MakeConsole, so the header holds the folder's files as they were before this
        // session's commands.
        ReplayStart::CaptureFiles(header, dataDir);
        writer = std::make_unique<ReplayWriter>(options.record, header);
    } catch (const std::exception& e) {
        err << "drift: " << e.what() << '\n';
        return 2;
    }
    // No feedback poster: what a post answers would not come back the same in a replay.
    auto console = HeadlessProgram::MakeConsole(dataDir, seed, utc, &err, options.contentDir, local, true, {});
    console->SetInterrupt(std::move(stop));
    err << "[info] Recording to " << options.record << '\n';
    std::istream& lines = options.script.empty() ? in : script;
    std::string line;
    while (!console->hasQuit() && !console->Interrupted() && std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Written and flushed before Execute, so a command that brings the program down is still
        // in the recording.
        writer->Line(kCommand + line);
        writer->Flush();
        console->Execute(line, out);
    }
    int status = 0;
    try {
        writer->Finish(ReplayState::Of(console->scene()));
    } catch (const std::exception& e) {
        err << "drift: " << e.what() << '\n';
        status = 1;
    }
    console->Quit();
    // A quit problem gives 1 even when the recording was finished.
    return console->quitProblem().empty() ? status : 1;
}

nlohmann::json ConsoleReplay::Replay(const ReplayFile& r, const fs::path& dataDir, const std::string& contentDir,
                                     std::ostream& err) {
    // All lines are checked before the console is built, so a bad recording runs none of its
    // commands.
    for (const ReplayLine& l : r.body)
        if (l.text.rfind(kCommand, 0) != 0)
            throw ReplayFileError("line " + std::to_string(l.number) +
                                  ": a console recording's lines are \"c COMMAND\", not \"" + l.text.substr(0, 40) +
                                  "\"");
    auto console = HeadlessProgram::MakeConsole(dataDir, r.seed, ReplayStart::Utc(r), &err, contentDir,
                                                ReplayStart::Local(r), true, {});
    NullBuffer nothing;
    std::ostream replies(&nothing);
    for (const ReplayLine& l : r.body) {
        if (console->hasQuit()) break;
        console->Execute(std::string_view(l.text).substr(2), replies);
    }
    nlohmann::json state = ReplayState::Of(console->scene());
    console->Quit();
    return state;
}

}  // namespace drift
