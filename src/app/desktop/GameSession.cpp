#include "app/desktop/GameSession.h"

#include <cstdio>
#include <exception>
#include <random>

#include "app/desktop/DesktopServices.h"
#include "core/SaveManager.h"
#include "frontend/SceneSetup.h"
#include "platform/services/Services.h"
#include "scene/MainScene.h"

namespace drift {

namespace {
void LogToStderr(const LogLine& line) {
    if (line.level == LogLevel::Info)
        std::fprintf(stderr, "%s\n", line.text.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", LogLevelName(line.level), line.text.c_str());
}
}  // namespace

GameSession::GameSession(uint64_t seed) : scene_(std::make_unique<Scene>(seed)) {}

std::unique_ptr<GameSession> GameSession::Player(const std::filesystem::path& dataDir, std::optional<uint64_t> seed,
                                                 bool withSound) {
    const uint64_t s = seed ? *seed : std::random_device{}();
    std::unique_ptr<GameSession> g(new GameSession(s));
    g->scene().log().SetSink(LogToStderr);
    g->scene().log().Info("Drift: data folder " + dataDir.string() + ", seed " + std::to_string(s));
    g->scene().SetServices(DesktopServices::Make(g->scene(), dataDir, withSound));
    g->Build();
    return g;
}

std::unique_ptr<GameSession> GameSession::Fresh(uint64_t seed) {
    std::unique_ptr<GameSession> g(new GameSession(seed));
    g->scene().log().SetSink([](const LogLine& l) {
        if (l.level != LogLevel::Info) LogToStderr(l);
    });
    g->scene().SetServices(Services::Headless());
    g->Build();
    return g;
}

void GameSession::Build() {
    BuildMainScene(*scene_);
    SceneSetup::EnsureCamera(*scene_);
}

void GameSession::Step(float dt, float realDt) {
    Services& s = scene_->services();
    if (ManualClock* c = s.manualTrustedClock()) c->Advance(dt);
    if (ManualClock* c = s.manualLocalClock()) c->Advance(dt);
    scene_->Step(dt, realDt);
}

int GameSession::Finish() {
    scene_->Quit();
    int status = 0;
    if (SaveManager* saves = scene_->Instance<SaveManager>(); saves && saves->lastSaveFailed()) {
        std::fprintf(stderr, "drift: the game was not saved (see the log above)\n");
        status = 1;
    }
    try {
        scene_->services().prefs->Save();
    } catch (const std::exception& e) {
        scene_->log().Error(std::string("Preferences not saved: ") + e.what());
        status = 1;
    }
    return status;
}

}  // namespace drift
