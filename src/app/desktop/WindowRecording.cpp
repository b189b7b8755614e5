/*
 * Records a window game and plays one back. Adjust runs while the game is being built: it writes
 * the starting state to the file and swaps in clocks that Time then moves by hand. From there the
 * journal turns the loop's events and steps into text that reaches the file through Line, until
 * Finish adds the end state. ReplayWindow follows the same build order from the file, so the
 * replayed game meets its inputs in the same condition.
 */
#include "app/desktop/WindowRecording.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <random>
#include <ostream>
#include <stdexcept>

#include "console/CommandLine.h"
#include "console/ProgramServices.h"
#include "console/ReplayClock.h"
#include "console/ReplayStart.h"
#include "console/ReplayState.h"
#include "frontend/SceneSetup.h"
#include "frontend/WindowReplayer.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "scene/MainScene.h"

namespace drift {

namespace fs = std::filesystem;

namespace {
constexpr int64_t kFlushEvery = 600;  // lines: about ten seconds of frames
}

std::unique_ptr<WindowRecording> WindowRecording::ForOptions(const CommandLine& options, const fs::path& dataDir) {
    if (options.record.empty()) return nullptr;
    return std::make_unique<WindowRecording>(options.record, options.seed.value_or(std::random_device{}()),
                                             options.contentDir, dataDir);
}

std::function<void(Services&)> WindowRecording::Adjuster(WindowRecording* recording) {
    if (!recording) return {};
    return [recording](Services& s) { recording->Adjust(s); };
}

void WindowRecording::Adjust(Services& s) {
    const DateTime utc = ProgramServices::SystemTrustedClock()->Now();
    const DateTime local = ProgramServices::SystemLocalClock()->Now();
    ReplayFile header = ReplayStart::Header("window", seed_, utc, local, contentDir_);
    ReplayStart::CaptureFiles(header, dataDir_);
    writer_ = std::make_unique<ReplayWriter>(file_, header);
    auto trusted = std::make_unique<ReplayClock>(utc, 0, true);
    // The system clocks are read one after the other, so their difference is slightly off;
    // rounding restores whole seconds, 7200.0001 becoming 7200.
    auto localClock = std::make_unique<ReplayClock>(local, std::round(local.SecondsSince(utc)), false);
    // The services take ownership below; these plain pointers let Time reach the clocks and are
    // valid only while those clocks live.
    trusted_ = trusted.get();
    local_ = localClock.get();
    s.trustedClock = std::move(trusted);
    s.localClock = std::move(localClock);
    WindowJournal::MakeRepeatable(s);
}

void WindowRecording::Time(WindowJournal::Duration sinceStart) {
    journal_.Time(sinceStart);
    const int64_t micros = WindowJournal::ClockMicros(sinceStart);
    if (trusted_) trusted_->SetElapsed(micros);
    if (local_) local_->SetElapsed(micros);
}

void WindowRecording::Line(const std::string& text) {
    if (!writer_) return;
    writer_->Line(text);
    // The 600th unflushed line triggers the flush and restarts the count, so at most 599 lines
    // wait between calls.
    if (++unflushed_ >= kFlushEvery) {
        writer_->Flush();
        unflushed_ = 0;
    }
}

void WindowRecording::Finish(Scene& scene) {
    if (!writer_) return;
    // A failed write is reported and not thrown, so the caller still gets to quit and save the
    // game.
    try {
        writer_->Finish(ReplayState::Of(scene));
        std::fprintf(stderr, "drift: the game was recorded to %s\n", file_.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drift: %s\n", e.what());
    }
}

nlohmann::json ReplayWindow(const ReplayFile& r, const fs::path& dataDir, const std::string& contentDir,
                            std::ostream& err) {
    std::string warning;
    auto services = ReplayStart::MakeServices(r, dataDir, contentDir, warning);
    WindowJournal::MakeRepeatable(*services);
    auto* trusted = dynamic_cast<ReplayClock*>(services->trustedClock.get());
    auto* local = dynamic_cast<ReplayClock*>(services->localClock.get());
    Scene scene(r.seed);
    scene.log().SetSink([&err](const LogLine& line) { err << "[" << LogLevelName(line.level) << "] " << line.text << '\n'; });
    if (!warning.empty()) scene.log().Warning(warning);
    scene.SetServices(std::move(services));
    BuildMainScene(scene);
    SceneSetup::EnsureCamera(scene);
    WindowReplayer replayer(scene, [trusted, local](int64_t micros) {
        trusted->SetElapsed(micros);
        local->SetElapsed(micros);
    });
    for (const ReplayLine& l : r.body) {
        try {
            replayer.Apply(l.text);
        } catch (const std::invalid_argument& e) {
            throw ReplayFileError("line " + std::to_string(l.number) + ": " + e.what());
        }
    }
    // Read before Quit, as in recording, where Finish runs before the session quits, so both
    // states describe the same moment.
    nlohmann::json state = ReplayState::Of(scene);
    scene.Quit();
    return state;
}

}  // namespace drift
