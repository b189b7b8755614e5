// A game recorded through the window's input path (SDL events pushed onto SDL's queue, polled and
// handed to SdlInput as the window's loop does) and replayed without a window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/desktop/GameSession.h"
#include "app/desktop/WindowRecording.h"
#include "console/HeadlessProgram.h"
#include "console/ReplayFile.h"
#include "console/ReplayProgram.h"
#include "console/ReplayStart.h"
#include "console/ReplayState.h"
#include "console/ScratchFolder.h"
#include "console/WidgetInspector.h"
#include "frontend/FramePacer.h"
#include "frontend/SdlInput.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/RectTransform.h"
#include "ui/CanvasFit.h"
#include "ui/input/PointerRouter.h"
#include "ui/input/ViewMapping.h"

namespace drift {
namespace {

namespace fs = std::filesystem;
using Duration = std::chrono::steady_clock::duration;

constexpr int kW = 540, kH = 960;

// The window's loop over a recorded game, one turn at a time, with the loop's own order of things.
struct RecordedWindow {
    WindowRecording& recording;
    Scene& scene;
    PointerRouter pointer{scene};
    SdlInput input{scene, pointer};
    // As the window does once it is open: the sponsor reel may show.
    bool reelsShown = [this] {
        if (LocalReelNetwork* reels = scene.services().localReels()) reels->SetDisplayProblem("");
        return true;
    }();
    FramePacer pacer{0};
    Duration now{};
    bool paused = false;
    int turn = 0;

    void Turn() {
        // Frame times as a real loop meets them: about 60 a second, never quite even.
        now += std::chrono::microseconds(16667 + (turn++ % 7) * 310);
        Step();
    }
    void Step() {
        const double realNow = std::chrono::duration<double>(now).count();
        recording.Time(now);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            recording.Event(e, 1, 1);
            switch (input.Handle(e, 1, 1, realNow)) {
                case SdlInput::Signal::Pause:
                    if (!paused) scene.SetPaused(paused = true);
                    pacer.Pause();
                    break;
                case SdlInput::Signal::Resume:
                    if (paused) scene.SetPaused(paused = false);
                    pacer.Resume(realNow);
                    break;
                case SdlInput::Signal::Input: pacer.OnInput(realNow); break;
                default: break;
            }
        }
        if (paused) return;
        const int steps = pacer.StepsFor(realNow);
        if (steps > 0) recording.Step(kW, kH, steps);
        CanvasFit::Apply(scene, ViewMapping::CanvasSize(kW, kH));
        pointer.SetView(ViewMapping::ForScene(kW, kH, scene));
        const float dt = float(FramePacer::kStep);
        for (int i = 0; i < steps; ++i) {
            pointer.BeginFrame(dt, realNow);
            if (LocalReelNetwork* reels = scene.services().localReels()) reels->Tick(dt);
            scene.Step(dt, dt);
        }
        pacer.FramePresented(realNow);
    }
    void Turns(int n) {
        for (int i = 0; i < n; ++i) Turn();
    }
    // Where a widget is in the window (scale 1: window coordinates are output pixels).
    SDL_Point At(const std::string& path) {
        GameObject& obj = WidgetInspector::Resolve(scene, "test", path);
        const Vec2 c = obj.GetComponent<RectTransform>()->WorldRect().center();
        const ViewMapping view(kW, kH);
        const Vec2 out = path.rfind("WorldCanvas/", 0) == 0 ? view.World(scene.Instance<Camera>()).Apply(c)
                                                            : view.canvas().Apply(c);
        return {int(out.x), int(out.y)};
    }
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Button(Uint32 type, SDL_Point p) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = p.x;
        e.button.y = p.y;
        Push(e);
    }
    void Tap(const std::string& path) {
        const SDL_Point p = At(path);
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = p.x;
        move.motion.y = p.y;
        Push(move);
        Button(SDL_MOUSEBUTTONDOWN, p);
        Turn();
        Button(SDL_MOUSEBUTTONUP, p);
        Turns(3);
    }
    void Key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        Push(e);
        Turn();
        e.type = SDL_KEYUP;
        Push(e);
        Turn();
    }
    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        Push(e);
    }
};

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct WindowReplayFixture : ::testing::Test {
    ScratchFolder scratch{"drift-window-replay-test"};
    fs::path data = scratch.path() / "data";
    fs::path file = scratch.path() / "window.replay";

    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // A player's game past the tutorial: the first rock scanned, the station parked on it, gold to spend.
        auto console = HeadlessProgram::MakeConsole(data, 5, HeadlessProgram::ScenarioClockStart(), nullptr);
        for (const char* line : {"click WorldCanvas/ScanPanels/ScanPanel0/Content/ScanButton", "step 20",
                                 "click WorldCanvas/ScanPanels/ScanPanel0/Content/MineButton", "step 1.5",
                                 "call CurrencyController.AddCurrency 5000 Gold false", "step 1"})
            console->Handle(line);
        console->Quit();
    }
    void TearDown() override { SDL_Quit(); }
};

TEST_F(WindowReplayFixture, AGamePlayedThroughTheWindowsInputReplaysHeadlessToTheSameState) {
    nlohmann::json before, after, optionsOpen;
    {
        WindowRecording recording(file.string(), 99, "", data);
        GameSession session(data, recording.seed(), false, "", WindowRecording::Adjuster(&recording));
        Scene& scene = session.scene();
        RecordedWindow window{recording, scene};
        window.Turns(30);
        before = ReplayState::Of(scene);
        for (int i = 0; i < 12; ++i) window.Tap("WorldCanvas/StationPanel/TapButton");
        // The window loses the focus for a while: the game pauses, the clocks run on.
        window.Window(SDL_WINDOWEVENT_FOCUS_LOST);
        window.Turn();
        for (int i = 0; i < 40; ++i) {
            window.now += std::chrono::milliseconds(50);
            window.Step();
        }
        window.Window(SDL_WINDOWEVENT_FOCUS_GAINED);
        window.Turns(10);
        // Open the upgrades, buy a ship, close them with the back key.
        window.Tap("Canvas/HUD/UpgradesButton");
        window.Turns(40);
        window.Tap("Canvas/Screens/UpgradesScreen/Scroll/UpgradeList/ShipUpgradePanel/BuyButton");
        window.Turns(10);
        window.Key(SDLK_ESCAPE);
        // The options open by their button and close by the back key.
        window.Turns(30);
        window.Tap("Canvas/HUD/OptionsButton");
        window.Turns(30);
        optionsOpen = ReplayState::Of(scene).at("options").at("open");
        window.Key(SDLK_ESCAPE);
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.preciseY = 1.5f;
        RecordedWindow::Push(wheel);
        window.Turns(120);
        after = ReplayState::Of(scene);
        recording.Finish(scene);
        session.Finish();
    }
    // The game did what the window was told: the taps paid, the ship was bought.
    auto taps = [](const nlohmann::json& state) { return state.at("records").at("statistics").value("taps", 0.0); };
    EXPECT_EQ(taps(after) - taps(before), 12);
    EXPECT_NE(after.at("ships"), before.at("ships"));
    EXPECT_NE(after.at("gold"), before.at("gold"));
    EXPECT_NE(after.at("clock"), before.at("clock"));
    EXPECT_EQ(optionsOpen, true);
    EXPECT_EQ(after.at("options").at("open"), false);

    const ReplayFile r = ReplayFile::Read(file);
    EXPECT_EQ(r.kind, "window");
    EXPECT_EQ(r.seed, 99u);
    ASSERT_TRUE(r.saveText);  // started from the player's save, which it carries
    EXPECT_EQ(r.state, after);
    const std::string text = Read(file);
    for (const char* line : {"\nview 540 960\n", "\nwindow focus-lost\n", "\nwindow focus-gained\n", "\nkeydown 27\n",
                             "\nwheel 1.5\n", "\nscale 1 1\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    // Headless, on a scratch folder: the same state to the last digit.
    ScratchFolder replayData("drift-window-replay-data");
    ReplayStart::InstallFiles(r, replayData.path());
    std::ostringstream err;
    EXPECT_EQ(ReplayWindow(r, replayData.path(), "", err), after);

    // And as the program runs it, with the recorded state checked.
    CommandLine o;
    o.replay = file.string();
    std::ostringstream out;
    EXPECT_EQ(ReplayProgram::Run(o, &ReplayWindow, out, err), 0) << err.str();
    EXPECT_EQ(nlohmann::json::parse(out.str()), after);

    // A window recording without the front-end's replay is refused, not played as something else.
    EXPECT_EQ(ReplayProgram::Run(o, {}, out, err), 2);
    EXPECT_NE(err.str().find("replays only in a drift built with the front-end"), std::string::npos);
}

TEST_F(WindowReplayFixture, ABadWindowLineNamesItsLine) {
    {
        WindowRecording recording(file.string(), 3, "", data);
        GameSession session(data, recording.seed(), false, "", WindowRecording::Adjuster(&recording));
        RecordedWindow window{recording, session.scene()};
        window.Turns(5);
        recording.Finish(session.scene());
        session.Finish();
    }
    const std::string good = Read(file);
    const struct {
        std::string from, to, message;
    } cases[] = {
        {"\nf ", "\nstride ", "unknown window line \"stride\""},
        {"\nview 540 960", "\nview 540", "expected \"view W H\""},
        {"\nview 540 960", "\nview 0 960", "the view has no area"},
        {"\nt ", "\nt -", "the time runs backwards"},
        {"\nf ", "\nf x", "the time \"x"},
        {"\nview 540 960\n", "\nscale 1 1\n", "a step before the first view"},
        {" 1\nf ", " 0\nf ", "a turn runs 1 to 6 steps"},
    };
    for (const auto& c : cases) {
        std::string text = good;
        text.replace(text.find(c.from), c.from.size(), c.to);
        const fs::path bad = scratch.path() / "bad.replay";
        std::ofstream(bad, std::ios::binary) << text;
        CommandLine o;
        o.replay = bad.string();
        std::ostringstream out, err;
        EXPECT_EQ(ReplayProgram::Run(o, &ReplayWindow, out, err), 2) << c.message;
        EXPECT_NE(err.str().find("bad.replay: line "), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

}  // namespace
}  // namespace drift
