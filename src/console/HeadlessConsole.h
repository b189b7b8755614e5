#pragma once
// The headless console: a line protocol that drives one game scene without a window. Each command
// line gets exactly one reply line of JSON (see JsonReply); blank lines and lines starting with '#'
// are skipped without a reply, so scripts can carry comments. Log lines go to the log stream.
//
// Time: `step S` runs round(S * 60) frames of 1/60 s; before each frame the headless clocks (the
// ManualClock trusted clock and local calendar) are set to the step's start plus the frames run so
// far, so a step of S seconds moves them exactly by the frames' time. `away S` pauses, moves the
// clocks S seconds with no frames and resumes; `restart [S]` quits (which saves), moves the clocks,
// and builds a new scene from the same services (save store, prefs, clocks) with the factory, as a
// new process would. Every new scene runs one zero-length start frame (components start, the save
// loads) before the next command.
//
// Pointer: `tap X Y` and `drag X1 Y1 X2 Y2 SECONDS` go through the window's own routing
// (PointerRouter) over a 1080x1920 view, so positions are canvas reference pixels, origin bottom-left;
// `view W H` gives the console a window of another shape (a landscape one widens the canvas, see
// CanvasFit), whose canvas pixels the pointer then takes.
// Every frame the console runs starts with the router's frame, as the window's do. `repeat N
// COMMAND` runs one command N times and replies once.
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "console/ConsoleArgs.h"
#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"

namespace drift {

class PointerRouter;
class Scene;
struct Services;

// Builds a scene over the given services (set before anything wakes) and seed.
using SceneFactory = std::function<std::unique_ptr<Scene>(std::unique_ptr<Services> services, uint64_t seed)>;

class HeadlessConsole {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr double kMaxStepSeconds = 1e6;  // about 11.6 days of frames
    static constexpr double kMaxAwaySeconds = 1e9;  // about 31 years on the clocks
    static constexpr size_t kLogKept = 10000;
    static constexpr int64_t kMaxRepeat = 100000;
    static constexpr double kMaxDragSeconds = 600;
    static constexpr Vec2 kCanvas{1080, 1920};  // the pointer's view, reference pixels

    // Builds the first scene (throws what the factory throws). logOut, when given, receives every
    // log line as "[level] text".
    HeadlessConsole(SceneFactory factory, std::unique_ptr<Services> services, uint64_t seed,
                    std::ostream* logOut = nullptr);
    ~HeadlessConsole();
    HeadlessConsole(const HeadlessConsole&) = delete;
    HeadlessConsole& operator=(const HeadlessConsole&) = delete;

    // Registries: each subsystem adds its operations and state sections here.
    OperationRegistry& operations() { return operations_; }
    // A command of the game's own (`ad watch`); the name must be new (throws std::logic_error).
    using CommandFn = std::function<nlohmann::json(Scene&, const ConsoleArgs&)>;
    void AddCommand(std::string name, std::string usage, std::string about, CommandFn fn);
    SnapshotRegistry& snapshots() { return snapshots_; }
    Scene& scene() { return *scene_; }

    // One line: the reply object, or null for a skipped line.
    nlohmann::json Handle(std::string_view line);
    // One line, its reply printed on out (and flushed). Returns false once the console has quit.
    bool Execute(std::string_view line, std::ostream& out);
    // Commands until `quit`, end of input or an interrupt, which take the quit path. Returns 0, or
    // 1 when the quit path reported a problem (the game was not saved).
    int Run(std::istream& in, std::ostream& out);

    // The quit path without a reply: the scene's quit (which saves), then the quit hook. Only the
    // first call acts; a problem is logged as an error and kept in quitProblem().
    void Quit();
    bool hasQuit() const { return quit_; }
    const std::string& quitProblem() const { return quitProblem_; }

    // Runs after every quit of a scene (quit path and restart) and says what went wrong, empty when
    // everything was saved. A restart whose save failed is refused and the scene goes on.
    using QuitHook = std::function<std::string(Scene&)>;
    void SetQuitHook(QuitHook hook) { quitHook_ = std::move(hook); }

    // Polled between commands and between frames; once it returns true the running step ends and
    // Run takes the quit path (the programs set it from SIGINT/SIGTERM).
    void SetInterrupt(std::function<bool()> interrupted) { interrupted_ = std::move(interrupted); }
    bool Interrupted() const { return interrupted_ && interrupted_(); }

    // The console's window shape: W x H output pixels. The scene's canvases are laid out for it (now
    // and after every restart) and the pointer takes its canvas pixels. Returns the canvas size.
    Vec2 SetView(int outputWidth, int outputHeight);
    Vec2 canvas() const { return canvas_; }

    // The log lines of every scene this console ran, oldest first (up to kLogKept).
    const std::deque<LogLine>& logLines() const { return log_; }

private:
    struct Command {
        std::string usage;
        std::string about;
        nlohmann::json (HeadlessConsole::*run)(const ConsoleArgs&);
        CommandFn fn = nullptr;  // a game command, when run is null
    };

    void AdoptScene(std::unique_ptr<Scene> scene);
    std::string QuitScene();
    void Record(const LogLine& line);
    int64_t RunFrames(int64_t frames);
    nlohmann::json Dispatch(std::vector<ConsoleWord> words);
    Vec2 CanvasPoint(const ConsoleArgs& args, size_t i) const;
    void Press(Vec2 canvas);
    void MoveTo(Vec2 canvas);
    void Release(Vec2 canvas);
    nlohmann::json TimeFields() const;
    nlohmann::json SceneSection() const;

    nlohmann::json Step(const ConsoleArgs& args);
    nlohmann::json Away(const ConsoleArgs& args);
    nlohmann::json Restart(const ConsoleArgs& args);
    nlohmann::json State(const ConsoleArgs& args);
    nlohmann::json Call(const ConsoleArgs& args);
    nlohmann::json Ui(const ConsoleArgs& args);
    nlohmann::json Click(const ConsoleArgs& args);
    nlohmann::json Key(const ConsoleArgs& args);
    nlohmann::json Tap(const ConsoleArgs& args);
    nlohmann::json Drag(const ConsoleArgs& args);
    nlohmann::json View(const ConsoleArgs& args);
    nlohmann::json Repeat(const ConsoleArgs& args);
    nlohmann::json Seed(const ConsoleArgs& args);
    nlohmann::json LogCommand(const ConsoleArgs& args);
    nlohmann::json QuitCommand(const ConsoleArgs& args);
    nlohmann::json Help(const ConsoleArgs& args);

    SceneFactory factory_;
    uint64_t seed_;
    std::ostream* logOut_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<PointerRouter> pointer_;  // over scene_; made again with every scene
    Vec2 canvas_ = kCanvas;                   // the pointer's view, reference pixels (see SetView)
    OperationRegistry operations_;
    SnapshotRegistry snapshots_;
    std::map<std::string, Command, std::less<>> commands_;
    std::deque<LogLine> log_;
    std::function<bool()> interrupted_;
    QuitHook quitHook_;
    bool quit_ = false;
    std::string quitProblem_;
};

}  // namespace drift
