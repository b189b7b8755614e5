/*
 * Tests the headless console on a small scene made for it, without the game's own objects. The
 * console gets a factory, the fixture's Build, and calls it for the first scene and again at each
 * restart, handing over the same services so that the store and clocks carry on. Components in the
 * scene count frames, pauses, quits, clicks and drags, and the tests compare these counts with the
 * JSON replies. Most commands go through Handle; tests of a whole session give Run a script and
 * read what it writes.
 */
#include "console/HeadlessConsole.h"

#include <sstream>

#include <gtest/gtest.h>

#include "core/ISaveLoad.h"
#include "core/SaveManager.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/IDragHandler.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

namespace drift {
namespace {

using nlohmann::json;

// Kept in the fixture and not in a component, because a restart destroys the scene and these
// counts have to add up across scenes.
struct Tally {
    int builds = 0, quits = 0, clicks = 0, taps = 0;
};

// Hears the drags that start over it.
struct DragPad : Component, IDragHandler {
    int began = 0, ended = 0;
    // The sum of the movements passed to OnDrag, to compare with the distance the finger covered.
    Vec2 total{};
    void OnBeginDrag(Vec2) override { ++began; }
    void OnDrag(Vec2 d) override { total += d; }
    void OnEndDrag(Vec2) override { ++ended; }
};

// Records what the console makes the application do.
class Recorder : public Component {
public:
    struct Pause {
        bool paused;
        DateTime clock;
        int frame;
    };
    // Set by Build right after the component is added, and points into the fixture;
    // OnApplicationQuit uses it without a check.
    Tally* tally = nullptr;
    std::vector<Pause> pauses;
    int updates = 0, escapeDowns = 0, escapeHeldFrames = 0;

protected:
    void Update() override {
        ++updates;
        // Adds 1 for a frame in which the key went down; the line below counts the frames in which
        // it was held. Together they show a press that lasts too long or comes twice.
        escapeDowns += input().GetKeyDown(Key::Escape);
        escapeHeldFrames += input().GetKey(Key::Escape);
    }
    void OnApplicationPause(bool paused) override {
        // The clock and the frame are taken at the moment of the call, so a test can tell whether
        // time moved before or after the pause.
        pauses.push_back({paused, services().trustedClock->Now(), time().frameCount});
    }
    void OnApplicationQuit() override { ++tally->quits; }
};

// A saved number, to see a restart load what the quit saved.
class Counter : public Component, public ISaveLoad {
public:
    int32_t value = 0;
    bool loaded = false;
    void Save(SaveDictionary& d) override { d.Add("count", value); }
    void Load(SaveDataWrapper w) override {
        // The default of -1 is neither the starting 0 nor a value a test saves, so a missing entry
        // cannot pass for a loaded one.
        value = w.LoadData<int32_t>("count", -1);
        // Set here and not in LoadDefault, so it tells a scene that found a save from one that
        // started fresh.
        loaded = true;
    }
    void LoadDefault() override {}
};

class HeadlessConsoleTest : public ::testing::Test {
protected:
    static constexpr int64_t kStartMicros = 1767268800000000;  // 2026-01-01 12:00:00

    // The factory given to the console. It takes over the services, so a build that throws
    // destroys them along with the memory store. The objects made here are the ones the tests
    // address by path, and the order of the canvas's children is checked too.
    std::unique_ptr<Scene> Build(std::unique_ptr<Services> services, uint64_t seed) {
        ++tally.builds;
        // Thrown only once a test sets the flag, which it can do after SetUp has built the first
        // scene. The commits are noted first because the store cannot be read afterwards.
        if (failBuilds) {
            commitsAtFailedBuild = services->memoryStore()->commits;  // the store goes with the failed build
            throw std::runtime_error("data/ships.json: /ships/0/cost: expected a number");
        }
        auto scene = std::make_unique<Scene>(seed);
        scene->SetServices(std::move(services));
        scene->Build([&] {
            scene->CreateObject("SaveManager")->AddComponent<SaveManager>();
            GameObject* game = scene->CreateObject("Game");
            game->AddComponent<Recorder>()->tally = &tally;
            game->AddComponent<Counter>();
            GameObject* canvas = scene->CreateObject("Canvas");
            GameObject* play = canvas->CreateChild("Play");
            play->AddComponent<Button>()->AddListener([this] { ++tally.clicks; });
            play->AddComponent<Text>()->text = "PLAY";
            GameObject* locked = canvas->CreateChild("Locked");
            auto* lockedButton = locked->AddComponent<Button>();
            lockedButton->interactable = false;
            // Locked and Hidden count clicks like Play does, so a press that was wrongly let
            // through would raise the total.
            lockedButton->AddListener([this] { ++tally.clicks; });
            GameObject* hidden = canvas->CreateChild("Hidden");
            hidden->AddComponent<Button>()->AddListener([this] { ++tally.clicks; });
            hidden->SetActive(false);
            canvas->CreateChild("Sound")->AddComponent<Toggle>();
            auto* bar = canvas->CreateChild("Bar")->AddComponent<Image>();
            // 0.25, like the 0.5 and 0.75 below, is exact in binary, so the tests can compare
            // these floats with equality.
            bar->fillAmount = 0.25f;
            bar->sprite = "bar";
            bar->color = Color{1, 0.5f, 0, 1};
            canvas->CreateChild("Volume")->AddComponent<Slider>()->SetValue(0.75f);

            // A screen canvas in reference pixels, origin bottom-left, for the pointer.
            GameObject* screen = scene->CreateObject("Screen");
            auto* rt = screen->AddComponent<RectTransform>();
            rt->size = {1080, 1920};
            // With the pivot at the corner, the children's positions are the canvas pixels that
            // tap and drag take.
            rt->pivot = {0, 0};
            GameObject* go = screen->CreateChild("Go");
            go->AddComponent<RectTransform>()->size = {200, 100};
            go->localPosition = {300, 400, 0};
            go->AddComponent<Image>();
            go->AddComponent<Button>()->AddListener([this] { ++tally.taps; });
            GameObject* pad = screen->CreateChild("Pad");
            pad->AddComponent<RectTransform>()->size = {400, 400};
            pad->localPosition = {700, 1200, 0};
            pad->AddComponent<Image>();
            pad->AddComponent<DragPad>();
        });
        return scene;
    }

    void SetUp() override {
        auto services = Services::Headless();
        // Fetched before the services are moved into the console, which owns them from then on.
        store = services->memoryStore();
        console = std::make_unique<HeadlessConsole>(
            [this](std::unique_ptr<Services> s, uint64_t seed) { return Build(std::move(s), seed); },
            std::move(services), 99);
    }

    // A reply is one line of output, so this is the number of replies written.
    static long Lines(const std::ostringstream& out) {
        std::string text = out.str();
        return std::count(text.begin(), text.end(), '\n');
    }
    json Do(const std::string& line) { return console->Handle(line); }
    // A command that was wrongly accepted gives "(ok)" and its reply, which matches no expected
    // message and shows what came back.
    std::string ErrorOf(const std::string& line) {
        json reply = Do(line);
        return reply.value("ok", true) ? "(ok) " + reply.dump() : reply.value("error", "");
    }
    // Looked up on each call, because a restart replaces the scene and its recorder. A reference
    // kept across a restart would dangle.
    Recorder& recorder() { return *console->scene().FindObjectOfType<Recorder>(); }
    // Microseconds since the start, so 0 means that the trusted clock has not moved.
    int64_t ClockMicros() { return console->scene().services().trustedClock->Now().Micros() - kStartMicros; }

    Tally tally;
    bool failBuilds = false;
    int commitsAtFailedBuild = -1;
    // Not owned. It stays valid across a restart that succeeds, but not after a failed build,
    // which is what commitsAtFailedBuild is for.
    MemorySaveStore* store = nullptr;
    // Last of the members, so it is destroyed first: the scene's components and listeners still
    // point at the tally above.
    std::unique_ptr<HeadlessConsole> console;
};

TEST_F(HeadlessConsoleTest, StartsTheSceneWithAZeroLengthFrame) {
    // The constructor has already run one frame, so the frame counts in the tests below are one
    // more than the frames they step.
    EXPECT_EQ(console->scene().time().frameCount, 1);
    EXPECT_EQ(console->scene().time().time, 0.0);
    EXPECT_EQ(recorder().updates, 1);
    EXPECT_EQ(ClockMicros(), 0);
    EXPECT_TRUE(console->scene().FindObjectOfType<SaveManager>()->gameStarted);
}

TEST_F(HeadlessConsoleTest, StepRunsWholeFramesAndMovesTheClocksExactly) {
    json reply = Do("step 1");
    EXPECT_EQ(reply["ok"], true);
    EXPECT_EQ(reply["frames"], 60);
    // The start frame and the 60 of this second.
    EXPECT_EQ(reply["frame"], 61);
    EXPECT_NEAR(reply["time"].get<double>(), 1.0, 1e-6);
    EXPECT_EQ(reply["clock"], "2026-01-01 12:00:01");
    EXPECT_EQ(recorder().updates, 61);
    // Compared without a tolerance, unlike the scene's time above: sixty frames have to add up to
    // exactly one second on both clocks.
    EXPECT_EQ(ClockMicros(), 1000000);
    EXPECT_EQ(console->scene().services().localClock->Now().Micros() - kStartMicros, 1000000);

    // 0.01 s is 0.6 of a frame and becomes one. Less than half a frame, like the 0 below, would
    // run none.
    EXPECT_EQ(Do("step 0.01")["frames"], 1);  // rounded to whole frames
    EXPECT_EQ(Do("step 0")["frames"], 0);
    // The clock was at 12:00:01 and one frame; ten minutes later the fraction still does not show.
    EXPECT_EQ(Do("step 600")["clock"], "2026-01-01 12:10:01");
}

TEST_F(HeadlessConsoleTest, TimeCommandsRefuseBadSeconds) {
    const std::pair<std::string, std::string> cases[] = {
        {"step", "step: expected 1 argument (seconds), got 0"},
        {"step 1 2", "step: expected 1 argument (seconds), got 2"},
        {"step soon", "step: argument 1 (seconds): expected a number, got text \"soon\""},
        {"step -1", "step: argument 1 (seconds): must be from 0 to 1000000, got -1"},
        {"step NaN", "step: argument 1 (seconds): must be from 0 to 1000000, got NaN"},
        {"step 2e6", "step: argument 1 (seconds): must be from 0 to 1000000, got 2e6"},
        {"away Infinity", "away: argument 1 (seconds): must be from 0 to 1000000000, got Infinity"},
        {"restart -3", "restart: argument 1 (seconds): must be from 0 to 1000000000, got -3"},
    };
    // The messages repeat the argument as it was typed, so 2e6 is not written out as 2000000. NaN
    // needs its own case because it is neither below nor above a limit.
    for (const auto& [line, message] : cases) EXPECT_EQ(ErrorOf(line), message) << line;
    // A refused command has to leave everything alone: no frame, no pause and no new scene.
    EXPECT_EQ(console->scene().time().frameCount, 1);
    EXPECT_TRUE(recorder().pauses.empty());
    EXPECT_EQ(tally.builds, 1);
}

TEST_F(HeadlessConsoleTest, AwayPausesMovesTheClocksWithoutFramesAndResumes) {
    Do("step 1");
    json reply = Do("away 300");
    EXPECT_EQ(reply["ok"], true);
    EXPECT_EQ(reply["seconds"], 300.0);
    EXPECT_EQ(reply["clock"], "2026-01-01 12:05:01");
    const auto& pauses = recorder().pauses;
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_TRUE(pauses[0].paused);
    // The pause comes before the clocks move and the resume after it, at 1 s and at 301 s, so the
    // game can work out how long the player was gone.
    EXPECT_EQ(pauses[0].clock.Micros() - kStartMicros, 1000000);
    EXPECT_FALSE(pauses[1].paused);
    EXPECT_EQ(pauses[1].clock.Micros() - kStartMicros, 301000000);
    EXPECT_EQ(pauses[0].frame, 61);
    EXPECT_EQ(pauses[1].frame, 61);  // no frames while away
    EXPECT_FALSE(console->scene().paused());
    EXPECT_EQ(store->commits, 1);  // the save manager saved at the pause
}

TEST_F(HeadlessConsoleTest, RestartQuitsAndBuildsANewSceneFromTheSameStore) {
    Do("step 1");
    // Changed in the running scene only; the restart has to save it on the way out for the new
    // scene to find it.
    console->scene().FindObjectOfType<Counter>()->value = 41;
    json reply = Do("restart 30");
    EXPECT_EQ(reply["ok"], true) << reply;
    EXPECT_EQ(tally.builds, 2);
    EXPECT_EQ(tally.quits, 1);
    EXPECT_EQ(recorder().updates, 1);                             // a new recorder, after its start frame
    EXPECT_EQ(console->scene().services().memoryStore(), store);  // same store and clocks
    // One second stepped and 30 away. The new scene's start frame has no length and adds nothing.
    EXPECT_EQ(ClockMicros(), 31000000);
    EXPECT_EQ(reply["clock"], "2026-01-01 12:00:31");
    EXPECT_EQ(reply["frame"], 1);  // a fresh scene after its start frame
    Counter* counter = console->scene().FindObjectOfType<Counter>();
    EXPECT_TRUE(counter->loaded);
    EXPECT_EQ(counter->value, 41);
    // The save's time is that of the quit, 1 s in, and not the 31 s at which the new scene starts:
    // the game must see the time spent away.
    EXPECT_EQ(console->scene().FindObjectOfType<SaveManager>()->timeLeft.Micros() - kStartMicros, 1000000);

    EXPECT_EQ(Do("restart")["clock"], "2026-01-01 12:00:31");  // no seconds: the clocks stay
    EXPECT_EQ(tally.builds, 3);
}

TEST_F(HeadlessConsoleTest, RestartIsRefusedWhenTheQuitCouldNotSave) {
    // A text returned by the hook is the reason why the quit could not save.
    console->SetQuitHook([](Scene&) { return std::string("the disk is full"); });
    Scene* before = &console->scene();
    EXPECT_EQ(ErrorOf("restart 10"), "restart: the disk is full; the scene goes on without restarting");
    // The same scene object goes on, with no build and without the 10 seconds, so nothing unsaved
    // is lost.
    EXPECT_EQ(&console->scene(), before);
    EXPECT_EQ(tally.builds, 1);
    EXPECT_EQ(ClockMicros(), 0);
    EXPECT_EQ(Do("step 1")["ok"], true);  // the game goes on
}

TEST_F(HeadlessConsoleTest, ARestartWhoseSceneCannotBeBuiltEndsTheConsoleAfterTheSave) {
    // The first scene was built in SetUp, so this makes only the restart's build fail.
    failBuilds = true;
    EXPECT_EQ(ErrorOf("restart"),
              "restart: the new scene could not be built: data/ships.json: /ships/0/cost: expected a number");
    EXPECT_EQ(commitsAtFailedBuild, 1);  // the quit saved before the build
    EXPECT_TRUE(console->hasQuit());
    EXPECT_EQ(ErrorOf("step 1"), "step: the console has quit");
    std::istringstream in("");
    std::ostringstream out;
    // The input is empty, so the status of 1 comes from the failed restart alone.
    EXPECT_EQ(console->Run(in, out), 1);
}

TEST_F(HeadlessConsoleTest, BadCommandsNameTheCommandAndTheProblem) {
    const std::pair<std::string, std::string> cases[] = {
        {"bogus 1", "unknown command \"bogus\" (help lists the commands)"},
        {"ui \"Canvas/Pl", "ui: unterminated quote opened at column 4"},
        {"call", "call: name an operation (call Class.Operation ARGS...)"},
        {"call Game.Nothing", "call: unknown operation \"Game.Nothing\""},
        {"state now", "state: expected no arguments, got 1"},
        {"ui", "ui: expected 1 argument (PATH), got 0"},
        {"ui Canvas/Nope", "ui: no object \"Nope\" under \"Canvas\""},
        {"ui Nowhere", "ui: no object \"Nowhere\" among the roots"},
        {"key F1", "key: argument 1 (key): unknown key \"F1\" (keys: Escape, Space, Q, W, N"},
        {"seed -1",
         "seed: argument 1 (seed): expected a whole number from 0 to 18446744073709551615, got -1"},
        {"log -2", "log: argument 1 (count): must not be negative, got -2"},
        {"log many", "log: argument 1 (count): expected an integer, got text \"many\""},
        {"quit now", "quit: expected no arguments, got 1"},
    };
    // Only the beginning is compared, because the message for an unknown key goes on with more key
    // names.
    for (const auto& [line, message] : cases)
        EXPECT_EQ(ErrorOf(line).substr(0, message.size()), message) << line;
    // The table ends with a "quit" that has an argument: it must be refused before it quits
    // anything.
    EXPECT_FALSE(console->hasQuit());
}

TEST_F(HeadlessConsoleTest, BlankAndCommentLinesGetNoReply) {
    std::ostringstream out;
    // A comment may be indented, and a lone carriage return, the blank line of a Windows script,
    // counts as blank.
    for (const char* line : {"", "   ", "# a comment", "  #expect /ok true", "\r"}) {
        EXPECT_TRUE(console->Execute(line, out));
        EXPECT_TRUE(console->Handle(line).is_null());
    }
    EXPECT_EQ(out.str(), "");
    console->Execute("step 1\r", out);  // a script with Windows line ends
    // The written line opens with "ok", although nlohmann's default object sorts its keys and
    // would put "clock" first. The 11 characters include the comma.
    EXPECT_EQ(out.str().substr(0, 11), "{\"ok\":true,");
    EXPECT_EQ(Lines(out), 1);
}

TEST_F(HeadlessConsoleTest, UiReportsTheWidgetsOfAnObject) {
    json play = Do("ui Canvas/Play");
    EXPECT_EQ(play["ok"], true);
    EXPECT_EQ(play["active"], true);
    EXPECT_EQ(play["text"], "PLAY");
    EXPECT_EQ(play["interactable"], true);
    // Play has no Image, so this is the colour of its text, white by default. Without an Image
    // there is no "fill" either.
    EXPECT_EQ(play["color"], (json{1.0, 1.0, 1.0, 1.0}));
    EXPECT_FALSE(play.contains("fill"));

    json bar = Do("ui Canvas/Bar");
    EXPECT_EQ(bar["fill"], 0.25);
    EXPECT_EQ(bar["sprite"], "bar");
    EXPECT_EQ(bar["color"], (json{1.0, 0.5, 0.0, 1.0}));
    EXPECT_FALSE(bar.contains("interactable"));

    EXPECT_EQ(Do("ui Canvas/Volume")["value"], 0.75);
    EXPECT_EQ(Do("ui Canvas/Sound")["isOn"], false);
    EXPECT_EQ(Do("ui Canvas/Locked")["interactable"], false);
    json hidden = Do("ui Canvas/Hidden");
    EXPECT_EQ(hidden["active"], false);
    // The button itself is interactable, but its object is inactive: the reply tells whether a
    // player could press it.
    EXPECT_EQ(hidden["interactable"], false);
    EXPECT_EQ(Do("ui Canvas")["children"], (json{"Play", "Locked", "Hidden", "Sound", "Bar", "Volume"}));
}

TEST_F(HeadlessConsoleTest, ClickPressesAsAPlayerAndIsRefusedWhenThePlayerCouldNot) {
    EXPECT_EQ(Do("click Canvas/Play")["ok"], true);
    EXPECT_EQ(tally.clicks, 1);
    // The toggle starts off, so one click turns it on and the reply already has the new value.
    EXPECT_EQ(Do("click Canvas/Sound")["isOn"], true);

    EXPECT_EQ(ErrorOf("click Canvas/Locked"), "click: \"Canvas/Locked\" is not interactable");
    EXPECT_EQ(ErrorOf("click Canvas/Hidden"), "click: \"Canvas/Hidden\" is not active");
    EXPECT_EQ(ErrorOf("click Canvas/Bar"), "click: \"Canvas/Bar\" has no Button or Toggle");
    // A disabled component is a case apart from a button that is not interactable, and has its own
    // message.
    console->scene().Find("Canvas/Play")->GetComponent<Button>()->SetEnabled(false);
    EXPECT_EQ(ErrorOf("click Canvas/Play"), "click: \"Canvas/Play\" has its Button disabled");
    // Still 1 from the first click: no refused click reached a listener.
    EXPECT_EQ(tally.clicks, 1);
}

// The console's finger goes through the window's routing: what is under it in canvas pixels (y up)
// takes the press, a frame down and a frame up.
TEST_F(HeadlessConsoleTest, TapPressesWhatIsUnderTheFingerInCanvasPixels) {
    EXPECT_EQ(Do("ui Screen/Go")["at"], (json{300, 400}));
    json reply = Do("tap 300 400");
    EXPECT_EQ(reply["frames"], 2);
    EXPECT_EQ(tally.taps, 1);
    // 1520 is 1920 - 400, where the button would be if y were measured from the top.
    Do("tap 300 1520");  // the same point with y measured down: nothing there
    Do("tap 700 1200");  // the pad takes drags, not taps
    EXPECT_EQ(tally.taps, 1);
    EXPECT_EQ(Do("repeat 3 tap 300 400")["runs"], 3);
    // One tap before and three now; each run presses and lifts again, or the later ones would not
    // count.
    EXPECT_EQ(tally.taps, 4);
}

TEST_F(HeadlessConsoleTest, DragMovesTheFingerOverTheGivenSecondsToTheDragHandlerUnderIt) {
    json reply = Do("drag 600 1200 800 1250 0.5");
    EXPECT_EQ(reply["frames"], 31);  // 30 moving, one to lift
    const DragPad* pad = console->scene().Find("Screen/Pad")->GetComponent<DragPad>();
    EXPECT_EQ(pad->began, 1);
    EXPECT_EQ(pad->ended, 1);
    // As in the window, what the finger moves before the press becomes a drag (more than 18 px: here
    // two frames of 1/30 of the way) stays with the press; the rest reaches the handler.
    EXPECT_NEAR(pad->total.x, 200 * 28 / 30.0, 1e-3);
    EXPECT_NEAR(pad->total.y, 50 * 28 / 30.0, 1e-3);
    // Ten pixels stay under the limit of 18, so the button gets its tap and the pad's count of
    // drags does not change.
    Do("drag 300 400 310 400 0");  // shorter than a drag: a tap on the button
    EXPECT_EQ(tally.taps, 1);
    EXPECT_EQ(pad->began, 1);
}

TEST_F(HeadlessConsoleTest, PointerCommandsRefuseBadPositionsAndTimes) {
    // The limits are the canvas's size, and 1081 is one past its width. The finite and NaN checks
    // cover both axes.
    EXPECT_EQ(ErrorOf("tap 1081 5"), "tap: argument 1 (x): must be from 0 to 1080 canvas pixels, got 1081");
    EXPECT_EQ(ErrorOf("tap 5 -1"), "tap: argument 2 (y): must be from 0 to 1920 canvas pixels, got -1");
    EXPECT_EQ(ErrorOf("tap 5 NaN"), "tap: argument 2 (y): must be from 0 to 1920 canvas pixels, got NaN");
    EXPECT_EQ(ErrorOf("tap 5"), "tap: expected 2 arguments (X Y), got 1");
    EXPECT_EQ(ErrorOf("drag 1 2 3 4 601"), "drag: argument 5 (seconds): must be from 0 to 600, got 601");
    EXPECT_EQ(ErrorOf("drag 1 2 3 Infinity 1"),
              "drag: argument 4 (y): must be from 0 to 1920 canvas pixels, got Infinity");
    EXPECT_EQ(console->scene().time().frameCount, 1);  // nothing ran
}

TEST_F(HeadlessConsoleTest, RepeatRunsOneCommandNTimesAndRepliesOnce) {
    json reply = Do("repeat 4 step 0.5");
    EXPECT_EQ(reply["runs"], 4);
    // The reply holds that of the last run, 30 frames, and not a sum over the four.
    EXPECT_EQ(reply["last"]["frames"], 30);
    EXPECT_EQ(recorder().updates, 1 + 120);  // the start frame, then 4 x 30

    EXPECT_EQ(ErrorOf("repeat 0 step 1"), "repeat: argument 1 (count): must be a whole number from 1 to 100000, got 0");
    EXPECT_EQ(ErrorOf("repeat 2.5 step 1"),
              "repeat: argument 1 (count): must be a whole number from 1 to 100000, got 2.5");
    EXPECT_EQ(ErrorOf("repeat 100001 step 1"),
              "repeat: argument 1 (count): must be a whole number from 1 to 100000, got 100001");
    EXPECT_EQ(ErrorOf("repeat 3"), "repeat: expected a count and a command (repeat N COMMAND...), got 1 argument(s)");
    // The inner command's name is checked before the first run, as is whether it may be repeated,
    // so these errors name argument 2.
    EXPECT_EQ(ErrorOf("repeat 3 fly"), "repeat: argument 2 (command): unknown command \"fly\" (help lists the commands)");
    EXPECT_EQ(ErrorOf("repeat 3 repeat 3 step 1"), "repeat: argument 2 (command): \"repeat\" cannot be repeated");
    EXPECT_EQ(ErrorOf("repeat 3 quit"), "repeat: argument 2 (command): \"quit\" cannot be repeated");
    // The inner command's own arguments are only read when it runs, so this error comes from run 1
    // and carries the message of step.
    EXPECT_EQ(ErrorOf("repeat 2 step soon"),
              "repeat: run 1 of 2 failed: step: argument 1 (seconds): expected a number, got text \"soon\"");
    // The same count as after the first repeat: none of the refused lines ran a frame.
    EXPECT_EQ(recorder().updates, 1 + 120);
    EXPECT_FALSE(console->hasQuit());
}

TEST_F(HeadlessConsoleTest, KeyPressesForExactlyOneFrame) {
    // Key names ignore case here: the list of keys spells this one Escape.
    json reply = Do("key escape");
    EXPECT_EQ(reply["frames"], 1);
    // Sixty more frames, which would raise both counts if the key were still down.
    Do("step 1");
    EXPECT_EQ(recorder().escapeDowns, 1);
    EXPECT_EQ(recorder().escapeHeldFrames, 1);
    EXPECT_FALSE(console->scene().input().GetKey(Key::Escape));
}

TEST_F(HeadlessConsoleTest, SeedReseedsTheScenesRandom) {
    EXPECT_EQ(Do("seed 7")["seed"], 7);
    Random expected(7);
    // A generator seeded alike must give the same first number, so the seed has to reach the
    // scene's own random and nothing may draw from it in between.
    EXPECT_EQ(console->scene().random().Range(0, 1000000), expected.Range(0, 1000000));
}

TEST_F(HeadlessConsoleTest, LogGivesTheLastLinesAcrossRestarts) {
    console->scene().log().Warning("before restart");
    Do("restart");
    console->scene().log().Info("after restart");
    // The last three of four lines, oldest first. The second is written by the save manager while
    // the restart saves, and the first comes from the scene that is gone.
    json lines = Do("log 3")["lines"];
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (json{{"level", "warning"}, {"text", "before restart"}}));
    EXPECT_EQ(lines[1]["text"], "Saving!");
    EXPECT_EQ(lines[2], (json{{"level", "info"}, {"text", "after restart"}}));
    EXPECT_EQ(Do("log 0")["lines"], json::array());
    json all = Do("log")["lines"];  // all there are, up to 20
    // One line from the first start and the three above. The second scene found a save, so it adds
    // no line about defaults.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]["text"], "Loading Counter as default");  // logged while the first scene started
}

TEST_F(HeadlessConsoleTest, StateAndCallReachTheRegistries) {
    console->snapshots().Add("probe", [] { return json{{"updates", Scene::Active()->time().frameCount}}; });
    // Calls recorder() each time it runs and does not hold the component itself, so it would still
    // work after a restart.
    console->operations().RegisterFunction("Game.Updates", [this] { return recorder().updates; }, {});
    Do("step 0.5");
    json state = Do("state");
    // The start frame and the 30 of half a second.
    EXPECT_EQ(state["probe"]["updates"], 31);
    EXPECT_EQ(state["scene"]["frame"], 31);
    EXPECT_EQ(state["scene"]["paused"], false);
    EXPECT_EQ(Do("call Game.Updates"), (json{{"ok", true}, {"result", 31}}));
    EXPECT_EQ(ErrorOf("call Game.Updates 1"), "call Game.Updates: expected no arguments, got 1");
    json help = Do("help");
    EXPECT_EQ(help["operations"], (json{"Game.Updates -> int"}));
    // The console's own section comes first, and added ones follow.
    EXPECT_EQ(help["sections"], (json{"scene", "probe"}));
    EXPECT_EQ(help["commands"].size(), 16u);  // with tap, drag, repeat and view
}

TEST_F(HeadlessConsoleTest, AThrowingOperationIsReportedAndTheGameGoesOn) {
    console->operations().RegisterFunction("Game.Fail",
                                           []() -> int { throw std::runtime_error("no fleet yet"); }, {});
    // An exception from inside the operation is reported under "call" alone, while a wrong
    // argument is reported under the operation's full name.
    EXPECT_EQ(ErrorOf("call Game.Fail"), "call: no fleet yet");
    EXPECT_EQ(Do("step 1")["ok"], true);
}

TEST_F(HeadlessConsoleTest, QuitSavesOnceAndEndsTheConsole) {
    std::istringstream in("step 1\nquit\nstep 1\n");
    std::ostringstream out;
    EXPECT_EQ(console->Run(in, out), 0);
    // The reply of quit must begin at the first line end, which makes it the second line.
    EXPECT_EQ(out.str().find("\n{\"ok\":true}\n"), out.str().find('\n'));  // the quit reply came second
    EXPECT_EQ(Lines(out), 2);                                              // nothing ran after quit
    // Run also quits when its input ends, so 1 shows that a quit by command is not followed by
    // another.
    EXPECT_EQ(tally.quits, 1);
    EXPECT_EQ(store->commits, 1);
    EXPECT_EQ(Do("step 1")["error"], "step: the console has quit");
}

TEST_F(HeadlessConsoleTest, EndOfInputTakesTheQuitPath) {
    std::istringstream in("step 1");  // no newline at the end either
    std::ostringstream out;
    EXPECT_EQ(console->Run(in, out), 0);
    // The step's reply only: quitting because the input ended writes no reply of its own.
    EXPECT_EQ(Lines(out), 1);
    EXPECT_EQ(tally.quits, 1);
    EXPECT_TRUE(console->hasQuit());
}

TEST_F(HeadlessConsoleTest, AQuitThatCouldNotSaveFailsItsReplyAndTheRun) {
    console->SetQuitHook([](Scene&) { return std::string("the game was not saved"); });
    EXPECT_EQ(ErrorOf("quit"), "quit: the game was not saved");
    std::istringstream in("");
    std::ostringstream out;
    EXPECT_EQ(console->Run(in, out), 1);
    // The end of input has no reply to carry the reason, so it goes to the log.
    EXPECT_EQ(console->logLines().back().text, "Quit: the game was not saved");
}

TEST_F(HeadlessConsoleTest, AnInterruptEndsTheStepAndTakesTheQuitPath) {
    // The start frame is the first update, so the eleventh comes after ten frames of the step, and
    // the reply below says 10 of the 6000 asked for.
    console->SetInterrupt([this] { return recorder().updates >= 11; });
    std::istringstream in("step 100\nstep 1\n");
    std::ostringstream out;
    console->Run(in, out);
    // The parse throws if anything follows the first JSON text, so it also shows that the second
    // step never ran.
    json reply = json::parse(out.str());
    EXPECT_EQ(reply["frames"], 10);
    EXPECT_EQ(reply["interrupted"], true);
    EXPECT_EQ(tally.quits, 1);
}

}  // namespace
}  // namespace drift
