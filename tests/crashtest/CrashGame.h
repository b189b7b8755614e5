#pragma once
// The game under the crash test: its options, the mid-game it plays, starting it and checking what a
// start loaded, reading the replies of a run, and the files it leaves in its data folder.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace drift::crashtest {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Options {
    std::string drift;
    int kills = 50;
    int twoGameRounds = 0;
    bool requireLock = false;
    uint64_t seed = std::random_device{}();
    int maxDelayMs = 150;
    bool keep = false;
};

extern const char* const kAddGem;
constexpr auto kStartTimeout = 60s;  // an address-sanitized debug build starts slowly on a busy machine
constexpr auto kRunTimeout = 300s;

// ---- Files
int OpenForChild(const fs::path& path, int flags);  // close-on-exec; throws when it cannot
std::string ReadText(const fs::path& path);
void WriteText(const fs::path& path, const std::string& text);
std::vector<std::string> SplitLines(const std::string& text);
// Log lines of the game that say something went wrong.
std::vector<std::string> Complaints(const std::string& log);
std::string Joined(const std::vector<std::string>& lines, size_t most = 6);

// Half-written files: every name with ".tmp" in it, with what tells one write from the next.
using TempFiles = std::map<std::string, std::tuple<ino_t, int64_t, off_t>>;
TempFiles FindTempFiles(const fs::path& folder);
bool NewTempFile(const TempFiles& before, const TempFiles& after);
std::vector<std::string> ListFiles(const fs::path& folder);

// ---- The game
std::vector<std::string> GameArgs(const Options& o, const fs::path& dataDir, uint64_t seed);

// What a start loaded, read from its first `state`.
struct Loaded {
    std::string problem;  // empty when the start is sound
    double gems = 0;
    std::chrono::microseconds startUp{0};  // from the start to the reply
};

// Starts the game, asks for `state`, checks it (the mid-game's field, gems within the bounds) and the
// start's log, and kills the game (which then saves nothing).
Loaded CheckStart(const Options& o, const fs::path& dataDir, const fs::path& work, std::optional<double> atLeast,
                  std::optional<double> atMost);
// Plays the mid-game into dataDir; throws when it cannot.
void SetUpMidGame(const Options& o, const fs::path& dataDir, const fs::path& work);

// Whether a command saves before it replies.
bool Saves(const std::string& command);

// What the replies of a run say.
struct Played {
    std::string problem;
    std::optional<double> startGems;  // from the first state
    double saved = 0;                 // gems of the last answered save (startGems when none)
    double given = 0;                 // gems after the last answered raise
    size_t answered = 0;              // commands answered
    int saves = 0;                    // saves answered
};
Played ReadReplies(const std::vector<std::string>& commands, const std::string& out);

}  // namespace drift::crashtest
