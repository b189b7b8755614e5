/*
 * Drives a game scene without a window, turning text lines into commands and their results into
 * JSON replies. A line passes from Execute to Handle, which trims and splits it and turns
 * exceptions into error replies, then to Dispatch, which finds the command and runs it. Commands
 * that need game time go through RunFrames, which moves the manual clocks and the scene together.
 * The scene, the pointer router bound to it, the canvas size and the quit flag are shared by
 * nearly all commands. The router must be dropped before its scene, and once the quit flag is set
 * no further command reaches the scene.
 */
#include "console/HeadlessConsole.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "console/ConsoleError.h"
#include "console/ConsoleTokenizer.h"
#include "console/JsonReply.h"
#include "console/WidgetInspector.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "ui/CanvasFit.h"
#include "ui/input/PointerRouter.h"
#include "ui/input/ViewMapping.h"

namespace drift {

using nlohmann::json;

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// The headless clocks of a scene and where they stood when a move began.
struct ClockMarks {
    std::vector<std::pair<ManualClock*, DateTime>> clocks;

    // Both accessors may return the same clock or null. A shared clock is kept once, and with no
    // manual clock the list stays empty and SetElapsed does nothing.
    explicit ClockMarks(Services& s) {
        for (ManualClock* c : {s.manualTrustedClock(), s.manualLocalClock()})
            if (c && std::none_of(clocks.begin(), clocks.end(), [&](auto& m) { return m.first == c; }))
                clocks.emplace_back(c, c->Now());
    }
    // Sets each clock from its starting mark instead of adding to its current value, so calling it
    // again with a larger total does not add up rounding errors. The argument is time since
    // construction, not since the last call.
    void SetElapsed(double seconds) {
        for (auto& [clock, start] : clocks) clock->Set(start.AddSeconds(seconds));
    }
};

const std::pair<const char*, Key> kKeys[] = {
    {"Escape", Key::Escape},
    {"Space", Key::Space},
    {"Q", Key::Q},
    {"W", Key::W},
    {"N", Key::N},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Return", Key::Return},
    {"Backspace", Key::Backspace},
};

// ASCII-style comparison that ignores case. The casts matter because std::tolower is undefined for
// negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
           });
}

// A finite, non-negative number of seconds no larger than max.
double Seconds(const ConsoleArgs& args, size_t i, double max) {
    // The range test is written as a negated "inside" check so that NaN, which fails both
    // comparisons, is refused as well.
    double s = args.Number(i, "seconds");
    if (!(s >= 0 && s <= max)) {
        char bound[32];
        std::snprintf(bound, sizeof bound, "%.0f", max);
        args.Fail(i, "seconds", "must be from 0 to " + std::string(bound) + ", got " + args.word(i).text);
    }
    return s;
}

// Also strips the carriage return that std::getline leaves on lines with Windows endings. The
// result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace((unsigned char)s.front())) s.remove_prefix(1);
    while (!s.empty() && std::isspace((unsigned char)s.back())) s.remove_suffix(1);
    return s;
}

// The command word of a line that did not split, for naming it in the error.
std::string FirstWord(std::string_view line) {
    // Stops at a quote too, so click "HUD gives click. A line that starts with a quote gives an
    // empty string, which Handle checks for.
    size_t end = line.find_first_of(" \t\"");
    return std::string(line.substr(0, end));
}

}  // namespace

HeadlessConsole::HeadlessConsole(SceneFactory factory, std::unique_ptr<Services> services, uint64_t seed,
                                 std::ostream* logOut)
    : factory_(std::move(factory)), seed_(seed), logOut_(logOut) {
    // Built-in commands carry a pointer to a member function, while those from AddCommand carry a
    // callable instead. Dispatch picks between the two by testing the member pointer.
    commands_ = {
        {"step",
         {"step S", "run S seconds of game time as 1/60 s frames; the clocks move with it",
          &HeadlessConsole::Step}},
        {"away",
         {"away S", "pause, move the clocks S seconds with no frames, resume", &HeadlessConsole::Away}},
        {"restart",
         {"restart [S]", "quit (saves), move the clocks S seconds, start a new scene from the same data",
          &HeadlessConsole::Restart}},
        {"state", {"state", "snapshot of every registered state section", &HeadlessConsole::State}},
        {"call",
         {"call Class.Operation ARGS...", "call a registered operation; reply result",
          &HeadlessConsole::Call}},
        {"ui", {"ui PATH", "the object at a /-joined path of names and its widgets", &HeadlessConsole::Ui}},
        {"click",
         {"click PATH", "press the Button or Toggle at PATH as a player would", &HeadlessConsole::Click}},
        {"key",
         {"key NAME", "press a key for one frame (Escape, Space, Q, W, N, ...)", &HeadlessConsole::Key}},
        {"tap",
         {"tap X Y", "a finger down and up at canvas pixels X Y (1080x1920, origin bottom-left), a frame each",
          &HeadlessConsole::Tap}},
        {"view",
         {"view W H", "lay the interface out for a W x H window (a wider one widens the canvas); taps take its pixels",
          &HeadlessConsole::View}},
        {"drag",
         {"drag X1 Y1 X2 Y2 SECONDS",
          "a finger down at X1 Y1, moved to X2 Y2 over SECONDS of frames, then lifted (canvas pixels)",
          &HeadlessConsole::Drag}},
        {"repeat",
         {"repeat N COMMAND...", "run one command N times (1 to 100000); reply the count and the last reply",
          &HeadlessConsole::Repeat}},
        {"seed", {"seed N", "reseed the scene's random source", &HeadlessConsole::Seed}},
        {"log", {"log [N]", "the last N log lines (default 20)", &HeadlessConsole::LogCommand}},
        {"quit", {"quit", "quit (the game saves) and stop", &HeadlessConsole::QuitCommand}},
        {"help", {"help", "commands, operations and state sections", &HeadlessConsole::Help}},
    };
    // The lambda reads scene_ when a snapshot is taken, so the section follows the current scene
    // across restarts. It captures this, so the console must stay at the same address.
    snapshots_.Add("scene", [this] { return SceneSection(); });
    if (!services) throw std::invalid_argument("HeadlessConsole needs services");
    std::unique_ptr<Scene> first = factory_(std::move(services), seed_);
    if (!first) throw std::runtime_error("the scene factory built no scene");
    AdoptScene(std::move(first));
}

HeadlessConsole::~HeadlessConsole() {
    pointer_.reset();  // it holds the scene
}

// Adds a command that receives the current scene and its arguments. Built-in names are already in
// the table by then, so they cannot be replaced, and a clash throws std::logic_error.
void HeadlessConsole::AddCommand(std::string name, std::string usage, std::string about, CommandFn fn) {
    if (name.empty() || commands_.count(name) || !fn) throw std::logic_error("console command \"" + name + "\" is taken or empty");
    commands_.emplace(std::move(name), Command{std::move(usage), std::move(about), nullptr, std::move(fn)});
}

// The console keeps its own bounded history, dropping the oldest lines beyond kLogKept. Because it
// is separate from the scene's log, lines from before a restart remain readable afterwards.
void HeadlessConsole::Record(const LogLine& line) {
    log_.push_back(line);
    while (log_.size() > kLogKept) log_.pop_front();
    if (logOut_) *logOut_ << '[' << LogLevelName(line.level) << "] " << line.text << '\n' << std::flush;
}

// Makes a newly built scene the current one, for both the constructor and Restart. The router goes
// first because it refers to the old scene. The canvas size belongs to the console, so a size
// chosen with view carries over to the new scene.
void HeadlessConsole::AdoptScene(std::unique_ptr<Scene> scene) {
    pointer_.reset();
    scene_ = std::move(scene);
    pointer_ = std::make_unique<PointerRouter>(*scene_);
    pointer_->SetView(ViewMapping(int(canvas_.x), int(canvas_.y)));
    CanvasFit::Apply(*scene_, canvas_);
    // What the scene logged while it was built, then everything from now on.
    for (const LogLine& line : scene_->log().Lines()) Record(line);
    // Installed after the backlog is copied, so lines from the build come before later ones in the
    // history.
    scene_->log().SetSink([this](const LogLine& line) { Record(line); });
    scene_->MakeActive();
    scene_->Step(0.0f, 0.0f);
}

// Runs up to the given number of frames and returns how many really ran, which is fewer when an
// interrupt arrives. The check comes before each frame, so a frame that has begun is completed.
int64_t HeadlessConsole::RunFrames(int64_t frames) {
    ClockMarks clocks(scene_->services());
    int64_t run = 0;
    while (run < frames && !Interrupted()) {
        ++run;
        // The clocks move before the step, so the scene sees the time at the end of the frame it
        // is running. After frame 90 they stand 1.5 seconds past their marks.
        clocks.SetElapsed(double(run) * kFrameSeconds);
        pointer_->BeginFrame(kFrame, scene_->time().time);
        scene_->Step(kFrame);
    }
    return run;
}

json HeadlessConsole::TimeFields() const {
    Services& s = scene_->services();
    json fields = {{"frame", scene_->time().frameCount}, {"time", scene_->time().time}};
    if (s.trustedClock) fields["clock"] = s.trustedClock->Now().ToString();
    return fields;
}

json HeadlessConsole::SceneSection() const {
    json section = TimeFields();
    section["paused"] = scene_->paused();
    Services& s = scene_->services();
    if (s.localClock) section["localClock"] = s.localClock->Now().ToString();
    return section;
}

// Returns null for blank lines and # comments, which Execute takes as nothing to print. Other
// lines yield a reply object, and a standard exception from a command becomes an error reply
// instead of ending the session.
json HeadlessConsole::Handle(std::string_view raw) {
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') return nullptr;
    // This must come before any use of scene_, because a restart whose build fails sets quit_ and
    // leaves no scene behind.
    if (quit_) return JsonReply::Error(FirstWord(line) + ": the console has quit");
    scene_->MakeActive();
    CanvasFit::Apply(*scene_, canvas_);  // as the window does each frame: a new interface scale lays the HUD out

    std::vector<ConsoleWord> words;
    try {
        words = ConsoleTokenizer::Split(line);
    } catch (const ConsoleError& e) {
        std::string name = FirstWord(line);
        return JsonReply::Error(name.empty() ? e.what() : name + ": " + e.what());
    }
    // Copied now because the words are moved into Dispatch, and the handler below still needs the
    // name for its message.
    const std::string name = words.front().text;
    try {
        return JsonReply::Ok(Dispatch(std::move(words)));
    } catch (const ConsoleError& e) {
        return JsonReply::Error(e.what());
    } catch (const std::exception& e) {
        // The game threw: report it against the command and go on.
        return JsonReply::Error(name + ": " + e.what());
    }
}

// Takes the words by value and removes the command name, so argument 0 is the first word after it.
// Repeat relies on the copy to run the same word list many times.
json HeadlessConsole::Dispatch(std::vector<ConsoleWord> words) {
    const std::string name = words.front().text;
    auto it = commands_.find(name);
    if (it == commands_.end()) throw ConsoleError("unknown command \"" + name + "\" (help lists the commands)");
    words.erase(words.begin());
    ConsoleArgs args(name, std::move(words));
    const Command& c = it->second;
    return c.run ? (this->*(c.run))(args) : c.fn(*scene_, args);
}

// Returns false once the console has quit, telling the caller to stop feeding lines. Unlike Run,
// it does not quit the scene when input ends; that is left to the caller.
bool HeadlessConsole::Execute(std::string_view line, std::ostream& out) {
    json reply = Handle(line);
    if (!reply.is_null()) out << JsonReply::Line(reply) << '\n' << std::flush;
    return !quit_;
}

// Reads until quit, an interrupt or the end of input, then quits if that has not happened yet. The
// exit code is 1 when quitting or a restart left a problem text, otherwise 0.
int HeadlessConsole::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!quit_ && !Interrupted() && std::getline(in, line)) Execute(line, out);
    Quit();
    return quitProblem_.empty() ? 0 : 1;
}

// Returns an empty string on success, or the hook's description of what went wrong. Without a hook
// no problem is reported.
std::string HeadlessConsole::QuitScene() {
    scene_->MakeActive();
    scene_->Quit();
    return quitHook_ ? quitHook_(*scene_) : std::string();
}

// Takes effect once. The flag is set before the scene is asked to quit, so a throw there does not
// lead to a second attempt. The early return also protects Run after a failed restart, when scene_
// is null but quitProblem_ already holds the reason.
void HeadlessConsole::Quit() {
    if (quit_) return;
    quit_ = true;
    quitProblem_ = QuitScene();
    if (!quitProblem_.empty()) scene_->log().Error("Quit: " + quitProblem_);
}

json HeadlessConsole::Step(const ConsoleArgs& args) {
    args.ExpectCount(1, 1, "seconds");
    double seconds = Seconds(args, 0, kMaxStepSeconds);
    // Rounds to whole frames, and the clocks move by those frames rather than by the requested
    // time. For example, 0.5 s gives 30 frames, 0.01 s gives 1 and 0.008 s gives none.
    int64_t frames = RunFrames(std::llround(seconds / kFrameSeconds));
    json reply = TimeFields();
    reply["frames"] = frames;
    if (Interrupted()) reply["interrupted"] = true;
    return reply;
}

json HeadlessConsole::Away(const ConsoleArgs& args) {
    args.ExpectCount(1, 1, "seconds");
    double seconds = Seconds(args, 0, kMaxAwaySeconds);
    // The order gives the scene a visible gap: it is paused while the clocks show the old time and
    // resumed after they have jumped. The frame count and game time in the reply come from the
    // scene, which is not stepped here.
    scene_->SetPaused(true);
    ClockMarks(scene_->services()).SetElapsed(seconds);
    scene_->SetPaused(false);
    json reply = TimeFields();
    reply["seconds"] = seconds;
    return reply;
}

json HeadlessConsole::Restart(const ConsoleArgs& args) {
    args.ExpectCount(0, 1, "seconds");
    // Read before quitting, so a bad argument is refused while the scene is still untouched.
    double seconds = args.size() ? Seconds(args, 0, kMaxAwaySeconds) : 0.0;
    // A new scene would load the older file and lose what this one did: keep this one instead.
    if (std::string problem = QuitScene(); !problem.empty())
        args.Fail(problem + "; the scene goes on without restarting");
    // The services move to the new scene; the old one is torn down over harmless fakes.
    auto services = std::make_unique<Services>(std::move(scene_->services()));
    // The old scene's services have just been moved from, so it needs usable ones for whatever its
    // teardown calls.
    scene_->SetServices(Services::Headless());
    pointer_.reset();
    scene_.reset();
    // The clocks jump after the old scene is gone and before the new one is built, so the new
    // scene sees the later time from its first moment.
    ClockMarks(*services).SetElapsed(seconds);
    std::unique_ptr<Scene> next;
    try {
        // Uses the seed given to the constructor; a value set with the seed command does not carry
        // over.
        next = factory_(std::move(services), seed_);
    } catch (const std::exception& e) {
        // Nothing is left to drive; the save was written before the build.
        quit_ = true;
        quitProblem_ = std::string("the new scene could not be built: ") + e.what();
        throw ConsoleError("restart: " + quitProblem_);
    }
    if (!next) {
        quit_ = true;
        quitProblem_ = "the scene factory built no scene";
        throw ConsoleError("restart: " + quitProblem_);
    }
    AdoptScene(std::move(next));
    json reply = TimeFields();
    reply["seconds"] = seconds;
    return reply;
}

json HeadlessConsole::State(const ConsoleArgs& args) {
    args.ExpectCount(0, 0, "");
    return snapshots_.Snapshot();
}

json HeadlessConsole::Call(const ConsoleArgs& args) {
    if (args.size() == 0) args.Fail("name an operation (call Class.Operation ARGS...)");
    const std::string& op = args.Text(0, "operation");
    std::vector<ConsoleWord> rest;
    for (size_t i = 1; i < args.size(); ++i) rest.push_back(args.word(i));
    // The remaining words are renumbered from 0 for the operation, and the joined name lets
    // argument errors mention both call and the operation.
    ConsoleArgs opArgs("call " + op, std::move(rest));
    return {{"result", operations_.Call(op, opArgs)}};
}

json HeadlessConsole::Ui(const ConsoleArgs& args) {
    args.ExpectCount(1, 1, "PATH");
    const std::string& path = args.Text(0, "path");
    json reply = WidgetInspector::Describe(WidgetInspector::Resolve(*scene_, "ui", path));
    reply["path"] = path;
    return reply;
}

// This method runs no frames itself, unlike Key and Tap, so anything that waits for a scene step
// needs a step command afterwards.
json HeadlessConsole::Click(const ConsoleArgs& args) {
    args.ExpectCount(1, 1, "PATH");
    const std::string& path = args.Text(0, "path");
    json reply = WidgetInspector::Click(WidgetInspector::Resolve(*scene_, "click", path), "click", path);
    reply["path"] = path;
    return reply;
}

json HeadlessConsole::Key(const ConsoleArgs& args) {
    args.ExpectCount(1, 1, "NAME");
    const std::string& name = args.Text(0, "key");
    // The type is qualified because inside this class the plain name Key means the member
    // function.
    const drift::Key* key = nullptr;
    std::string known;
    // The loop goes on after a match because it also builds the list of known names for the error
    // text. Case is ignored, so escape finds Escape.
    for (auto& [n, k] : kKeys) {
        if (SameLetters(n, name)) key = &k;
        known += (known.empty() ? "" : ", ") + std::string(n);
    }
    if (!key) args.Fail(0, "key", "unknown key \"" + name + "\" (keys: " + known + ")");
    scene_->input().PressKey(*key);
    int64_t frames = RunFrames(1);
    // Reached even if the frame was cut short by an interrupt, so the key is not left held down.
    scene_->input().ReleaseKey(*key);
    json reply = TimeFields();
    reply["frames"] = frames;
    return reply;
}

// ---- Pointer --------------------------------------------------------------------------------------

Vec2 HeadlessConsole::CanvasPoint(const ConsoleArgs& args, size_t i) const {
    const Vec2 p{float(args.Number(i, "x")), float(args.Number(i + 1, "y"))};
    auto inside = [](float v, float max) { return v >= 0 && v <= max; };  // false for NaN
    if (!inside(p.x, canvas_.x))
        args.Fail(i, "x", "must be from 0 to " + std::to_string(int(canvas_.x)) + " canvas pixels, got " + args.word(i).text);
    if (!inside(p.y, canvas_.y))
        args.Fail(i + 1, "y", "must be from 0 to 1920 canvas pixels, got " + args.word(i + 1).text);
    return p;
}

// The router takes output pixels (y down); the console's output is the canvas itself.
void HeadlessConsole::Press(Vec2 c) { pointer_->Press(c.x, canvas_.y - c.y, scene_->time().time); }
void HeadlessConsole::MoveTo(Vec2 c) { pointer_->Move(c.x, canvas_.y - c.y, scene_->time().time); }
void HeadlessConsole::Release(Vec2 c) { pointer_->Release(c.x, canvas_.y - c.y, scene_->time().time); }

// The console's output is the canvas itself: one output pixel per canvas pixel.
Vec2 HeadlessConsole::SetView(int outputWidth, int outputHeight) {
    canvas_ = ViewMapping::CanvasSize(outputWidth, outputHeight);
    pointer_->SetView(ViewMapping(int(canvas_.x), int(canvas_.y)));
    CanvasFit::Apply(*scene_, canvas_);
    return canvas_;
}

json HeadlessConsole::View(const ConsoleArgs& args) {
    args.ExpectCount(2, 2, "W H");
    const double w = args.Number(0, "W"), h = args.Number(1, "H");
    // Checking the range first also keeps the later conversion to int well defined.
    auto size = [](double v) { return v >= 1 && v <= 16384 && v == std::floor(v); };  // false for NaN
    if (!size(w)) args.Fail(0, "W", "must be a whole number of pixels from 1 to 16384, got " + args.word(0).text);
    if (!size(h)) args.Fail(1, "H", "must be a whole number of pixels from 1 to 16384, got " + args.word(1).text);
    const Vec2 c = SetView(int(w), int(h));
    return {{"canvas", {c.x, c.y}}};
}

json HeadlessConsole::Tap(const ConsoleArgs& args) {
    args.ExpectCount(2, 2, "X Y");
    const Vec2 at = CanvasPoint(args, 0);
    // The press and the release each get their own frame, so the scene is stepped once with the
    // finger down and once after it lifts. An uninterrupted tap replies 2 frames.
    Press(at);
    int64_t frames = RunFrames(1);
    Release(at);
    frames += RunFrames(1);
    json reply = TimeFields();
    reply["frames"] = frames;
    return reply;
}

json HeadlessConsole::Drag(const ConsoleArgs& args) {
    args.ExpectCount(5, 5, "X1 Y1 X2 Y2 SECONDS");
    const Vec2 from = CanvasPoint(args, 0);
    const Vec2 to = CanvasPoint(args, 2);
    const double seconds = Seconds(args, 4, kMaxDragSeconds);
    // At least one step, so a drag of 0 seconds still moves to the end point. A drag of 0.1 s
    // takes 6 moves, each with a frame, and one more frame after the lift, 7 in all.
    const int64_t steps = std::max<int64_t>(1, std::llround(seconds / kFrameSeconds));
    Press(from);
    int64_t frames = 0;
    for (int64_t k = 1; k <= steps && !Interrupted(); ++k) {
        // Starts at 1/steps and reaches exactly 1 on the last move, so an uninterrupted drag ends
        // on the target without drift.
        const float f = float(double(k) / double(steps));
        MoveTo(from + (to - from) * f);
        frames += RunFrames(1);
    }
    // Runs after an interrupt as well, so the finger does not stay down. In that case it lifts at
    // the end point even though the moves stopped earlier.
    Release(to);
    frames += RunFrames(1);
    json reply = TimeFields();
    reply["frames"] = frames;
    return reply;
}

// ---- Repeat -------------------------------------------------------------------------------------

json HeadlessConsole::Repeat(const ConsoleArgs& args) {
    if (args.size() < 2) args.Fail("expected a count and a command (repeat N COMMAND...), got " + std::to_string(args.size()) + " argument(s)");
    const double n = args.Number(0, "count");
    if (!(n >= 1 && n <= double(kMaxRepeat)) || n != std::floor(n))
        args.Fail(0, "count", "must be a whole number from 1 to " + std::to_string(kMaxRepeat) + ", got " + args.word(0).text);
    const int64_t count = int64_t(n);
    std::vector<ConsoleWord> command;
    for (size_t i = 1; i < args.size(); ++i) command.push_back(args.word(i));
    const std::string& name = command.front().text;
    // Refusing a nested repeat keeps kMaxRepeat a true limit on the runs from one line.
    if (name == "repeat" || name == "quit") args.Fail(1, "command", "\"" + name + "\" cannot be repeated");
    if (!commands_.count(name)) args.Fail(1, "command", "unknown command \"" + name + "\" (help lists the commands)");
    json last;
    int64_t runs = 0;
    while (runs < count && !Interrupted()) {
        try {
            last = Dispatch(command);
        } catch (const std::exception& e) {
            args.Fail("run " + std::to_string(runs + 1) + " of " + std::to_string(count) + " failed: " + e.what());
        }
        ++runs;
    }
    // The last reply is null if an interrupt came before the first run.
    json reply = {{"runs", runs}, {"last", last}};
    if (runs < count) reply["interrupted"] = true;
    return reply;
}

json HeadlessConsole::Seed(const ConsoleArgs& args) {
    args.ExpectCount(1, 1, "N");
    uint64_t seed = args.Unsigned(0, "seed");
    // Reseeds the current scene's source and leaves seed_ alone.
    scene_->random().Seed(seed);
    return {{"seed", seed}};
}

json HeadlessConsole::LogCommand(const ConsoleArgs& args) {
    args.ExpectCount(0, 1, "N");
    int32_t n = args.size() ? args.Int(0, "count") : 20;
    if (n < 0) args.Fail(0, "count", "must not be negative, got " + args.word(0).text);
    json lines = json::array();
    // With 50 lines kept and 20 asked for, this starts at index 30. Asking for more than are kept
    // starts at 0, and asking for 0 gives an empty list.
    size_t first = log_.size() > size_t(n) ? log_.size() - size_t(n) : 0;
    for (size_t i = first; i < log_.size(); ++i)
        lines.push_back({{"level", LogLevelName(log_[i].level)}, {"text", log_[i].text}});
    return {{"lines", lines}};
}

json HeadlessConsole::QuitCommand(const ConsoleArgs& args) {
    args.ExpectCount(0, 0, "");
    Quit();
    // The console has quit even when this reports a failure, so the command cannot be tried again.
    if (!quitProblem_.empty()) args.Fail(quitProblem_);
    return nullptr;
}

json HeadlessConsole::Help(const ConsoleArgs& args) {
    args.ExpectCount(0, 0, "");
    json commands = json::array();
    // Listed straight from the table, so commands added through AddCommand appear here too.
    for (auto& [name, c] : commands_) commands.push_back(c.usage + " - " + c.about);
    json ops = json::array();
    for (auto* op : operations_.List()) ops.push_back(op->Signature());
    return {{"commands", commands}, {"operations", ops}, {"sections", snapshots_.Names()}};
}

}  // namespace drift
