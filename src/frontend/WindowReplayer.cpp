/*
 * Parses recorded lines one at a time and drives the scene with them. Apply sorts a line by its
 * first word: time lines move the clocks through Advance, input lines are rebuilt as SDL events
 * for Handle, and step lines run the game through Steps. Scale, view and time are kept as state
 * that later lines use, so the lines must be applied in their recorded order. Malformed or
 * misplaced lines end in std::invalid_argument.
 */
#include "frontend/WindowReplayer.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "frontend/FramePacer.h"
#include "frontend/WindowJournal.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "ui/CanvasFit.h"
#include "ui/input/ViewMapping.h"

namespace drift {

namespace {

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> words;
    std::istringstream in(s);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The whole word has to be used up, so "12x" is refused, and so is a value that does not fit T.
template <class T>
T Number(const std::string& word, const char* what) {
    T v{};
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (word.empty() || ec != std::errc() || p != word.data() + word.size())
        throw std::invalid_argument(std::string(what) + " \"" + word + "\" is no number");
    return v;
}

float Float(const std::string& word, const char* what) {
    // strtof reads what "%.9g" wrote back to the same float.
    char* end = nullptr;
    const float v = std::strtof(word.c_str(), &end);
    // For an empty word strtof stops at its start, which is also its end, so emptiness needs its
    // own test.
    if (word.empty() || end != word.c_str() + word.size())
        throw std::invalid_argument(std::string(what) + " \"" + word + "\" is no number");
    return v;
}

void Expect(const std::vector<std::string>& w, size_t count, const char* usage) {
    if (w.size() != count) throw std::invalid_argument(std::string("expected \"") + usage + "\"");
}

Uint8 WindowEvent(const std::string& name) {
    if (name == "focus-lost") return SDL_WINDOWEVENT_FOCUS_LOST;
    if (name == "focus-gained") return SDL_WINDOWEVENT_FOCUS_GAINED;
    if (name == "minimized") return SDL_WINDOWEVENT_MINIMIZED;
    if (name == "restored") return SDL_WINDOWEVENT_RESTORED;
    throw std::invalid_argument("unknown window event \"" + name + "\"");
}

}  // namespace

// The member order matters here: pointer_ is declared before input_ and is therefore built by the
// time input_ receives it.
WindowReplayer::WindowReplayer(Scene& scene, std::function<void(int64_t)> setClocks)
    : scene_(scene), setClocks_(std::move(setClocks)), pointer_(scene), input_(scene, pointer_) {
    // As the window does once it is up: the sponsor reel can show.
    if (LocalReelNetwork* reels = scene_.services().localReels()) reels->SetDisplayProblem("");
}

// Feeds one event to the input code with the current scale and the turn's time in seconds. The
// paused_ flag mirrors the scene, so two pause signals in a row, such as for losing focus and then
// minimising, call SetPaused once.
void WindowReplayer::Handle(const SDL_Event& e) {
    const double now = std::chrono::duration<double>(now_).count();
    // What the window's loop does with the signals (a quit is its own line).
    switch (input_.Handle(e, sx_, sy_, now)) {
        case SdlInput::Signal::Pause:
            if (!paused_) scene_.SetPaused(paused_ = true);
            break;
        case SdlInput::Signal::Resume:
            if (paused_) scene_.SetPaused(paused_ = false);
            break;
        default: break;
    }
}

// Adds a line's nanoseconds to the running total and sets the clocks from that total. Converting
// the total keeps rounding from building up: three lines of 1500 ns set the clocks to 1, 3 and 4
// microseconds, where adding up converted pieces would end at 3.
void WindowReplayer::Advance(int64_t ns) {
    if (ns < 0) throw std::invalid_argument("the time runs backwards");
    now_ += std::chrono::steady_clock::duration(ns);
    setClocks_(WindowJournal::ClockMicros(now_));
}

// Runs one turn's game steps. The checks come first, so a refused line leaves the scene untouched;
// w_ stays 0 until a view line has been read.
void WindowReplayer::Steps(int count) {
    if (w_ < 1) throw std::invalid_argument("a step before the first view");
    if (paused_) throw std::invalid_argument("a step while the game is paused");
    if (count < 1 || count > FramePacer::kMaxSteps) throw std::invalid_argument("a turn runs 1 to " + std::to_string(FramePacer::kMaxSteps) + " steps");
    // What the window's loop does in a turn, at the turn's time.
    const float dt = float(FramePacer::kStep);
    const double now = std::chrono::duration<double>(now_).count();
    // The canvas fit and the pointer's view are set once per turn, before any step uses them.
    CanvasFit::Apply(scene_, ViewMapping::CanvasSize(w_, h_));
    pointer_.SetView(ViewMapping::ForScene(w_, h_, scene_));
    for (int i = 0; i < count; ++i) {
        // Each step of a turn gets the same now, because the recorded loop read its time once per
        // turn. Within a step the pointer comes first, then the reel, then the scene; changing
        // that order would change what a replay produces.
        pointer_.BeginFrame(dt, now);
        if (LocalReelNetwork* reels = scene_.services().localReels()) reels->Tick(dt);
        scene_.Step(dt, dt);
        ++steps_;
    }
}

// Plays one line. Fields are checked before they are acted on, apart from lines that set state
// directly: a refused view line, for example, has already stored its numbers. After an exception
// the replay should therefore not be continued.
void WindowReplayer::Apply(const std::string& line) {
    const std::vector<std::string> w = Words(line);
    if (w.empty()) throw std::invalid_argument("an empty line");
    const std::string& kind = w[0];
    // The events of the turn the window closed in are still handled; no turn comes after it.
    if (quit_ && (kind == "t" || kind == "step" || kind == "f")) throw std::invalid_argument("\"" + kind + "\" after \"quit\"");
    SDL_Event e;
    // Zeroing gives the fields a line does not carry, such as the key's repeat flag, a known value
    // for the input code to read.
    std::memset(&e, 0, sizeof e);
    if (kind == "t") {
        Expect(w, 2, "t NANOSECONDS");
        Advance(Number<int64_t>(w[1], "the time"));
    } else if (kind == "f") {
        Expect(w, 3, "f NANOSECONDS STEPS");
        // Time moves before the steps run, as they read it. So "f 16000000 1" plays the same as "t
        // 16000000" followed by "step 1".
        Advance(Number<int64_t>(w[1], "the time"));
        Steps(Number<int>(w[2], "the step count"));
    } else if (kind == "scale") {
        Expect(w, 3, "scale SX SY");
        sx_ = Float(w[1], "the scale");
        sy_ = Float(w[2], "the scale");
    } else if (kind == "down" || kind == "up") {
        Expect(w, 3, "down|up X Y");
        e.type = kind == "down" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        // The journal records the left button alone, so the line does not name one.
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = Number<Sint32>(w[1], "x");
        e.button.y = Number<Sint32>(w[2], "y");
        Handle(e);
    } else if (kind == "move") {
        Expect(w, 3, "move X Y");
        e.type = SDL_MOUSEMOTION;
        e.motion.x = Number<Sint32>(w[1], "x");
        e.motion.y = Number<Sint32>(w[2], "y");
        Handle(e);
    } else if (kind == "wheel") {
        Expect(w, 2, "wheel DY");
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = Float(w[1], "the wheel step");
        Handle(e);
    } else if (kind == "keydown" || kind == "keyup") {
        Expect(w, 2, "keydown|keyup KEYCODE");
        e.type = kind == "keydown" ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = Number<SDL_Keycode>(w[1], "the key code");
        Handle(e);
    } else if (kind == "text") {
        nlohmann::json text;
        try {
            // Parses the raw line after "text ", because splitting into words would lose repeated
            // spaces inside the string. A bare "text" makes substr throw, which ends in the same
            // message.
            text = nlohmann::json::parse(line.substr(5));
        } catch (const std::exception&) {
            throw std::invalid_argument("text takes one JSON string");
        }
        if (!text.is_string()) throw std::invalid_argument("text takes one JSON string");
        const std::string s = text.get<std::string>();
        // Equality is refused too, since the terminating null needs a byte: a 32-byte field takes
        // 31 bytes of text.
        if (s.size() >= sizeof e.text.text) throw std::invalid_argument("the text is longer than one SDL text event");
        e.type = SDL_TEXTINPUT;
        std::memcpy(e.text.text, s.c_str(), s.size() + 1);
        Handle(e);
    } else if (kind == "window") {
        Expect(w, 2, "window EVENT");
        e.type = SDL_WINDOWEVENT;
        e.window.event = WindowEvent(w[1]);
        Handle(e);
    } else if (kind == "quit") {
        Expect(w, 1, "quit");
        quit_ = true;
    } else if (kind == "view") {
        Expect(w, 3, "view W H");
        w_ = Number<int>(w[1], "the width");
        h_ = Number<int>(w[2], "the height");
        if (w_ < 1 || h_ < 1) throw std::invalid_argument("the view has no area");
    } else if (kind == "step") {
        Expect(w, 2, "step STEPS");
        // A step line moves no time itself; it runs at the time set by the last "t" or "f".
        Steps(Number<int>(w[1], "the step count"));
    } else {
        throw std::invalid_argument("unknown window line \"" + kind + "\"");
    }
}

}  // namespace drift
