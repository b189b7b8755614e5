#pragma once
// A recorded game (`drift --record FILE`), as a line-based text file to attach to a bug report:
//   drift-replay 1                  the format and its version
//   program ID                      the build that recorded it (ReplayFile::ProgramId)
//   content HASH                    the data/*.json it ran on (ReplayFile::ContentHash)
//   kind window|console             which program's input the body holds
//   seed N                          the scene's random seed
//   clock UTC LOCAL                 both clocks at the start, microseconds since 1970
//   save "TEXT"                     the save file it started from, as a JSON string (absent: a new game)
//   prefs "TEXT"                    the preferences file it started from (absent: none)
//   begin
//   ...                             the body: the program's inputs, one a line (see WindowJournal,
//                                   ConsoleReplay)
//   state {...}                     the game's state at the end (ReplayState), one line of JSON
//   end N                           N: the body's line count, so a cut-short file is told apart
// Reading is strict: every problem throws ReplayFileError naming the file, the line and what is wrong.
// A recording cut short after its header (a game that crashed or was killed) reads only when asked
// (allowCut): its whole body lines, without a state.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace drift {

class ReplayFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ReplayLine {
    int number = 0;  // in the file, from 1
    std::string text;
};

struct ReplayFile {
    static constexpr int kVersion = 1;

    std::string program;
    std::string content;
    std::string kind;  // "window" or "console"
    uint64_t seed = 0;
    int64_t utcMicros = 0, localMicros = 0;
    std::optional<std::string> saveText, prefsText;
    std::vector<ReplayLine> body;
    nlohmann::json state;
    std::string cutShort;  // read with allowCut: why the file ends early (empty for a whole file)

    // Throws ReplayFileError (file, line, problem); a file that cannot be opened is named too.
    static ReplayFile Read(const std::filesystem::path& file, bool allowCut = false);
    static ReplayFile Parse(const std::string& text, const std::string& fileName, bool allowCut = false);

    // This build's program line: the commit it was built from ("+HASH" when its files differed).
    static std::string ProgramId();
    // FNV-1a over the names and bytes of the folder's *.json files, in name order (16 hex digits).
    static std::string ContentHash(const std::filesystem::path& contentDir);
    // Refuses a recording of another program or content: names both.
    void CheckMatches(const std::string& program, const std::string& contentHash, const std::string& fileName) const;
};

// Writes a recording as it is made: the header at once, then body lines (flushed every so often, so
// a game that ends badly still leaves what it did), then the state and the end line.
class ReplayWriter {
public:
    // Throws std::runtime_error when the file cannot be written.
    ReplayWriter(const std::filesystem::path& file, const ReplayFile& header);
    void Line(const std::string& text);
    void Flush() { out_.flush(); }
    // The state line and the end line; then the writer takes no more lines. Throws when the file
    // could not be written.
    void Finish(const nlohmann::json& state);
    bool finished() const { return finished_; }

private:
    std::filesystem::path file_;
    std::ofstream out_;
    int64_t lines_ = 0;
    bool finished_ = false;
};

}  // namespace drift
