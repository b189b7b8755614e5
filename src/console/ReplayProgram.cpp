/*
 * Plays a recording back and judges where it ended. Everything that can keep the replay from
 * happening sits in one try block: reading the file, matching build and content, preparing the
 * data folder and playing it through the console or the window function. A failure there gives
 * status 2. After it the end state is printed and compared with the recorded and the expected
 * state, where a difference gives 1.
 */
#include "console/ReplayProgram.h"

#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "console/ConsoleReplay.h"
#include "console/ReplayStart.h"
#include "console/ReplayState.h"
#include "console/ScratchFolder.h"

namespace drift {

namespace fs = std::filesystem;

namespace {

nlohmann::json ReadExpected(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ReplayFileError("cannot read the expected state " + file);
    try {
        nlohmann::json j = nlohmann::json::parse(in);
        // Thrown inside the try, yet it passes the handler below, which takes only the JSON
        // library's exceptions.
        if (!j.is_object()) throw ReplayFileError(file + ": the expected state is no JSON object");
        return j;
    } catch (const nlohmann::json::exception& e) {
        throw ReplayFileError(file + ": the expected state is no JSON (" + std::string(e.what()) + ")");
    }
}

}  // namespace

int ReplayProgram::Run(const CommandLine& options, const WindowReplay& window, std::ostream& out, std::ostream& err) {
    nlohmann::json state;
    ReplayFile recording;
    std::optional<nlohmann::json> expected;
    try {
        recording = ReplayFile::Read(options.replay, options.partial);
        recording.CheckMatches(ReplayFile::ProgramId(),
                               ReplayFile::ContentHash(options.contentDir.empty() ? fs::path(DRIFT_DATA_DIR)
                                                                                  : fs::path(options.contentDir)),
                               options.replay);
        // Read before the game is played, so an unreadable expected state is reported without
        // waiting for the replay.
        if (!options.expect.empty()) expected = ReadExpected(options.expect);
        if (recording.kind == "window" && !window)
            throw ReplayFileError(options.replay +
                                  ": a recording of the window replays only in a drift built with the front-end");
        // The scratch folder object lives only until the end of this try block, after the game has
        // been played; the end state outlives it because it is declared outside.
        std::unique_ptr<ScratchFolder> scratch;
        if (options.dataDir.empty())
            scratch = std::make_unique<ScratchFolder>();
        else
            ReplayStart::CheckEmpty(options.dataDir);
        const fs::path dataDir = scratch ? scratch->path() : fs::path(options.dataDir);
        ReplayStart::InstallFiles(recording, dataDir);
        // Parse admits only "console" and "window", so the other branch is a window recording, and
        // the check above has made sure that the window function can be called.
        state = recording.kind == "console" ? ConsoleReplay::Replay(recording, dataDir, options.contentDir, err)
                                            : window(recording, dataDir, options.contentDir, err);
    } catch (const ReplayFileError& e) {
        // This handler must stay ahead of the std::exception one, which would catch
        // ReplayFileError too and word it as a setup failure.
        const std::string what = e.what();
        // Body lines name their line; say which file they are in.
        err << "drift: " << (what.rfind("line ", 0) == 0 ? options.replay + ": " : "") << what << '\n';
        return 2;
    } catch (const std::exception& e) {
        // The game could not be set up to replay it (its content, a folder): not another end state.
        err << "drift: " << options.replay << " could not be replayed: " << e.what() << '\n';
        return 2;
    }
    // Printed before any comparison, so the state reached is there to look at even when it turns
    // out to differ.
    out << state.dump() << '\n' << std::flush;
    if (!recording.cutShort.empty()) {
        err << "drift: " << options.replay << " is cut short (" << recording.cutShort << "): played its "
            << recording.body.size() << " whole lines; it holds no end state to compare with\n";
    } else if (std::string d = ReplayState::FirstDifference(recording.state, state); !d.empty()) {
        err << "drift: the replay did not reach the recorded state: " << d << '\n';
        return 1;
    }
    // Applies to cut recordings as well, for which it is the only comparison: without --expect
    // they end in status 0 once played.
    if (expected) {
        if (std::string d = ReplayState::FirstDifference(*expected, state); !d.empty()) {
            err << "drift: the replay did not reach the expected state of " << options.expect << ": " << d << '\n';
            return 1;
        }
    }
    if (recording.cutShort.empty())
        err << "drift: replayed " << options.replay << " (" << recording.body.size()
            << " lines): the recorded state was reached" << (expected ? " and equals " + options.expect : "") << '\n';
    else if (expected)
        err << "drift: the state equals " << options.expect << '\n';
    return 0;
}

}  // namespace drift
