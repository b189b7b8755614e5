#pragma once
// `drift --record FILE` in the window: the game as it always plays (on the player's own data
// folder, saving as it goes), with its start (seed, clocks, save, preferences) and every input the
// loop meets written to FILE (WindowJournal). While recording, the clocks run on the loop's own
// steady time from the start and the services that would not replay the same are made repeatable
// (WindowJournal::MakeRepeatable). ReplayWindow plays such a file back without a window.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "console/ReplayFile.h"
#include "frontend/WindowJournal.h"

namespace drift {

struct CommandLine;
class ReplayClock;
class Scene;
struct Services;

class WindowRecording {
public:
    WindowRecording(std::string file, uint64_t seed, std::string contentDir, std::filesystem::path dataDir)
        : file_(std::move(file)), seed_(seed), contentDir_(std::move(contentDir)), dataDir_(std::move(dataDir)) {}
    // The recording --record asks for (its seed --seed's, else a random one); none without it.
    static std::unique_ptr<WindowRecording> ForOptions(const CommandLine& options, const std::filesystem::path& dataDir);
    std::optional<uint64_t> seed() const { return seed_; }
    // GameSession's adjust: captures the folder's save and preferences, opens the file, puts in the
    // recording's clocks. Throws what cannot be recorded (an unreadable save, a file not writable).
    void Adjust(Services& services);
    // The adjust for GameSession: the recording's, or nothing without one.
    static std::function<void(Services&)> Adjuster(WindowRecording* recording);

    // The loop's hooks (see WindowJournal).
    void Time(WindowJournal::Duration sinceStart);
    void Event(const SDL_Event& e, float scaleX, float scaleY) { journal_.Event(e, scaleX, scaleY); }
    void Step(int outW, int outH, int steps) { journal_.Step(outW, outH, steps); }
    // Before the game's quit: the end state and the end line. Says on stderr what went wrong.
    void Finish(Scene& scene);

private:
    void Line(const std::string& text);

    std::string file_;
    uint64_t seed_;
    std::string contentDir_;
    std::filesystem::path dataDir_;
    std::unique_ptr<ReplayWriter> writer_;
    WindowJournal journal_{[this](const std::string& line) { Line(line); }};
    ReplayClock* trusted_ = nullptr;
    ReplayClock* local_ = nullptr;
    int64_t unflushed_ = 0;
};

// ReplayProgram's window replay: the recording's game built as the window builds it, on dataDir,
// its body played by a WindowReplayer; the end state.
nlohmann::json ReplayWindow(const ReplayFile& recording, const std::filesystem::path& dataDir,
                            const std::string& contentDir, std::ostream& err);

}  // namespace drift
