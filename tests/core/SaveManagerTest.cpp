/*
 * Runs the save manager inside a simulated scene, where frames, pauses and quits are triggered by
 * hand against a settable clock and a store in memory or in a temporary folder. The first frame
 * loads the stored file into the participants, or gives them defaults when there is none. After
 * that a pause, a quit, the autosave or a direct call gathers their values and commits them as one
 * file. A test must therefore put its file and participants in place before the first frame.
 * Around this core the tests pin the time away, the backups, the player's notices, the behaviour
 * on failing disks and the text forms of dates and positions.
 */
#include "core/SaveManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <memory>

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameIdentity.h"
#include "core/PlayerNotice.h"
#include "platform/engine/Scene.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/FileSaveStore.h"
#include "platform/services/Services.h"
#include "support/FaultyFileOps.h"
#include "support/TempDir.h"

namespace drift {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Saves one double under its tag; can be told to fail.
class FakeParticipant : public Component, public ISaveLoad {
public:
    std::string tag = "fake";
    double value = 0;
    bool throwOnLoad = false;
    bool throwOnSave = false;
    bool throwOnDefault = false;
    int loads = 0;
    int defaults = 0;

    void Save(SaveDictionary& saveData) override {
        if (throwOnSave) throw std::runtime_error("disk of the mind is full");
        saveData.Add(tag, value);
    }
    void Load(SaveDataWrapper loadedData) override {
        // Counted before the throw, so a failed load still shows up as a call. LoadDefault counts
        // the same way.
        ++loads;
        if (throwOnLoad) {
            value = -1;  // half-way state a failed load leaves behind
            throw std::runtime_error("cannot make sense of it");
        }
        // The fallback -99 differs from the initial 0, the -1 of a failed load and the 42 of
        // LoadDefault, so the value alone tells which path ran.
        value = loadedData.LoadData(tag, -99.0);
    }
    void LoadDefault() override {
        ++defaults;
        if (throwOnDefault) throw std::logic_error("no defaults today");
        value = 42;
    }
};
// Adds nothing but a second type name. The manager logs participants by class, so this lets a test
// see which of two it means.
class OtherParticipant : public FakeParticipant {};

class SaveManagerTest : public ::testing::Test {
protected:
    SaveManagerTest() {
        manager = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
        // Each text is a distinct word, so the strings collected in told show which notice was
        // raised. The list is positional and has to follow the field order of the notices type.
        manager->notices = {"restoredFromBackup", "restoredMissing", "startedNew", "partKept",
                            "cannotSave",         "savingAgain",     "saveRefused", "newerSave"};
        SaveManager::OnReturnToGame().Subscribe([this](double s) { returns.push_back(s); });
        PlayerNotice::OnNotice().Subscribe([this](const std::string& t) { told.push_back(t); });
    }

    // The tag doubles as the object's name and the save key. Order of creation matters, because
    // the manager visits participants in scene order when it loads and saves.
    template <typename T = FakeParticipant>
    T* Add(const std::string& tag, GameObject* parent = nullptr) {
        T* p = scene.CreateObject(tag, parent)->AddComponent<T>();
        p->tag = tag;
        return p;
    }
    // The first frame: the manager's start loads.
    void Begin() { scene.Step(1 / 60.f); }
    ManualClock& clock() { return *scene.services().manualTrustedClock(); }
    MemorySaveStore& memory() { return *scene.services().memoryStore(); }
    // A file in the memory store written `secondsAgo` before the clock's now.
    void StoreFileSavedAgo(double secondsAgo, double gold = 5) {
        SaveData d;
        d.Set("gold", gold);
        // No timeZone tag goes into the file, so the manager takes this text as local time. The
        // distance to now is right as long as the scene's local clock has no offset from UTC.
        d.Set("timeLeft", SaveManager::SaveDateTime(clock().Now().AddSeconds(-secondsAgo)));
        // Replaces the whole stored file. Extra tags have to be set after this call, or they are
        // lost.
        memory().Files()["Drift1/saveData.txt"] = d;
    }
    std::vector<std::string> Lines() const { return const_cast<Scene&>(scene).log().Texts(); }

    Scene scene;
    SaveManager* manager = nullptr;
    std::vector<double> returns;
    std::vector<std::string> told;  // the message line
};

// Participants on disk, for the tests that check which bytes survive.
class SaveManagerFileTest : public SaveManagerTest {
protected:
    // The store is swapped before the first frame, because that frame already reads from it. dir
    // can be used here since members are initialised before the constructor body runs.
    SaveManagerFileTest() { scene.services().saveStore = std::make_unique<FileSaveStore>(dir.path(), GameIdentity::SaveFormat()); }
    std::filesystem::path File() const { return dir / "Drift1/saveData.txt"; }
    TempDir dir;
};

// Without a file, LoadDefault runs once per participant and Load does not run at all. There is no
// saved time either, so no time away is reported.
TEST_F(SaveManagerTest, FirstRunGivesEveryParticipantItsDefaultWithOneLineEach) {
    FakeParticipant* a = Add("a");
    GameObject* hidden = scene.CreateObject("Hidden");
    hidden->SetActive(false);
    OtherParticipant* b = Add<OtherParticipant>("b", hidden);

    EXPECT_FALSE(manager->gameStarted);
    Begin();

    EXPECT_EQ(a->defaults, 1);
    EXPECT_EQ(b->defaults, 1);  // inactive objects take part
    EXPECT_EQ(a->loads + b->loads, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Loading FakeParticipant as default",
                                                 "Loading OtherParticipant as default"}));
    EXPECT_TRUE(returns.empty());
    EXPECT_TRUE(manager->gameStarted);
    scene.Step(1 / 60.f);
    EXPECT_EQ(a->defaults, 1);  // loads once only
}

TEST_F(SaveManagerTest, ThrowingDefaultIsLoggedLikeAFailedLoadAndTheOthersStillStart) {
    OtherParticipant* broken = Add<OtherParticipant>("broken");
    broken->throwOnDefault = true;
    FakeParticipant* fine = Add("fine");
    Begin();
    EXPECT_EQ(fine->value, 42);
    // A failure takes three lines: the participant's class, the exception's type and its message.
    // The usual default line is missing for the broken one, so that line stands for a default that
    // worked.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Exception caught whilst loading: OtherParticipant",
                                                 "std::logic_error", "no defaults today",
                                                 "Loading FakeParticipant as default"}));
    EXPECT_TRUE(manager->gameStarted);
}

TEST_F(SaveManagerTest, TimeAwayAtLoadRaisesTheEventOnlyAboveTwoMinutes) {
    struct Case {
        double away;
        bool raised;
    };
    // The limit is exclusive: 120 s away raises nothing, 121 s raises the event with 121. A
    // manager loads just once, so each case needs a scene of its own.
    for (Case c : {Case{119, false}, Case{120, false}, Case{121, true}, Case{86400 * 3, true}}) {
        SCOPED_TRACE(c.away);
        Scene s;
        auto* m = s.CreateObject("SaveManager")->AddComponent<SaveManager>();
        std::vector<double> seen;
        SaveManager::OnReturnToGame().Subscribe([&](double v) { seen.push_back(v); });
        SaveData d;
        d.Set("timeLeft", SaveManager::SaveDateTime(s.services().manualTrustedClock()->Now().AddSeconds(-c.away)));
        s.services().memoryStore()->Files()["Drift1/saveData.txt"] = d;
        s.Step(1 / 60.f);
        ASSERT_EQ(seen.size(), c.raised ? 1u : 0u);
        if (c.raised) {
            EXPECT_DOUBLE_EQ(seen[0], c.away);
        }
        EXPECT_TRUE(m->gameStarted);
    }
}

// Pausing saves and stamps timeLeft with the current time; resuming measures from that stamp. 120
// s stays silent, 120.5 s is reported as 120.5, and the 30 s case shows that an earlier long pause
// is not counted again.
TEST_F(SaveManagerTest, PausedForMoreThanTwoMinutesRaisesTheTimeAwayOnResume) {
    Begin();
    struct Case {
        double paused;
        std::optional<double> raised;
    };
    for (Case c : {Case{120, std::nullopt}, Case{120.5, 120.5}, Case{30, std::nullopt}}) {
        SCOPED_TRACE(c.paused);
        returns.clear();
        scene.SetPaused(true);
        EXPECT_EQ(manager->timeLeft, clock().Now());
        clock().Advance(c.paused);
        scene.SetPaused(false);
        ASSERT_EQ(returns.size(), c.raised ? 1u : 0u);
        if (c.raised) {
            EXPECT_DOUBLE_EQ(returns[0], *c.raised);
        }
    }
    EXPECT_EQ(memory().commits, 3);  // every pause saved
}

TEST_F(SaveManagerTest, NothingHappensBeforeTheLoadHasRun) {
    // The window may go to the background before the first frame: the player's file must survive.
    StoreFileSavedAgo(10, /*gold=*/123);
    FakeParticipant* gold = Add("gold");
    scene.SetPaused(true);
    // Ten minutes is well above the two-minute limit, so a resume that measured time before the
    // load would raise the event here.
    clock().Advance(600);
    scene.SetPaused(false);
    scene.Quit();
    // Has to be checked before Begin, since the load itself finds the file 610 s old and that
    // counts as time away.
    EXPECT_TRUE(returns.empty());
    EXPECT_EQ(memory().commits, 0);
    EXPECT_EQ(memory().Files()["Drift1/saveData.txt"].GetDouble("gold"), 123);
    // A save asked for before the load counts as failed, unlike one suppressed by preventSave,
    // which leaves this flag false.
    EXPECT_TRUE(manager->lastSaveFailed());
    Begin();
    EXPECT_EQ(gold->value, 123);
}

TEST_F(SaveManagerTest, FirstRunStartsTheAwayClockAtTheLoad) {
    // With no file there is no leaving time; a resume that comes without a pause must not count the
    // years since the clock's epoch as time away.
    Begin();
    // The load sets timeLeft to now, so the resume below measures 5 s and stays under the limit.
    EXPECT_EQ(manager->timeLeft, clock().Now());
    clock().Advance(5);
    scene.SetPaused(false);
    EXPECT_TRUE(returns.empty());
}

// The broken participant sits between two good ones in scene order, which shows that its exception
// undoes nothing before it and stops nothing after it.
TEST_F(SaveManagerTest, ThrowingLoadIsLoggedAndSkippedWhileTheOthersLoad) {
    StoreFileSavedAgo(10);
    memory().Files()["Drift1/saveData.txt"].Set("other", 7.0);
    FakeParticipant* before = Add("gold");
    OtherParticipant* broken = Add<OtherParticipant>("broken");
    broken->throwOnLoad = true;
    FakeParticipant* after = Add("other");

    Begin();

    EXPECT_EQ(before->value, 5);
    EXPECT_EQ(after->value, 7);
    EXPECT_EQ(broken->value, -1);  // keeps what it set before failing
    // A failed load does not fall back to LoadDefault. Defaults over a half-read state would hide
    // that the file still holds the real values.
    EXPECT_EQ(broken->defaults, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Exception caught whilst loading: OtherParticipant",
                                                 "std::runtime_error", "cannot make sense of it"}));
    EXPECT_EQ(scene.log().Lines()[1].level, LogLevel::Error);
    EXPECT_EQ(scene.log().Lines()[2].level, LogLevel::Error);
    EXPECT_TRUE(manager->gameStarted);
}

// Once a load has thrown, the participant's own output is not trusted for the rest of the run. The
// save takes 123 for its tag from the loaded file, not the -1 of the failed load or the 0 set
// afterwards.
TEST_F(SaveManagerTest, ParticipantWhoseLoadFailedKeepsItsSavedValuesInLaterSaves) {
    StoreFileSavedAgo(10, 5);
    memory().Files()["Drift1/saveData.txt"].Set("broken", 123.0);
    memory().Files()["Drift1/saveData.txt"].Set("brokenList", std::string("a|b|c"));
    FakeParticipant* gold = Add("gold");
    OtherParticipant* broken = Add<OtherParticipant>("broken");
    broken->throwOnLoad = true;
    Begin();
    gold->value = 8;
    broken->value = 0;  // the half-way state must not reach the file

    ASSERT_TRUE(manager->Save());
    const SaveData& written = memory().Files()["Drift1/saveData.txt"];
    EXPECT_EQ(written.GetDouble("gold"), 8);
    EXPECT_EQ(written.GetDouble("broken"), 123);
    EXPECT_EQ(written.GetText("brokenList"), "a|b|c");  // a tag it could not restore nor write
}

TEST_F(SaveManagerTest, UnreadableSavedTimeCountsAsNoTimeAway) {
    struct Case {
        const char* name;
        SaveValue time;
        const char* logged;
    };
    // Covers the different ways a time can fail: a wrong field count is logged and replaced, bad
    // numbers and impossible dates throw inside the parser, and a number is rejected by kind
    // before any parsing. Empty text passes silently, which the nullptr stands for.
    for (const Case& c : {Case{"five fields", std::string("2020:1:1:0:0"), "Failed to load time!"},
                          Case{"letters", std::string("2020:a:1:0:0:0"), "is not an integer"},
                          Case{"no such day", std::string("2020:2:30:0:0:0"), "not a valid date"},
                          Case{"empty", std::string(""), nullptr},
                          Case{"a number", 3.0, "another kind"}}) {
        SCOPED_TRACE(c.name);
        Scene s;
        auto* m = s.CreateObject("SaveManager")->AddComponent<SaveManager>();
        FakeParticipant* p = s.CreateObject("P")->AddComponent<FakeParticipant>();
        std::vector<double> seen;
        SaveManager::OnReturnToGame().Subscribe([&](double v) { seen.push_back(v); });
        SaveData d;
        d.Set("fake", 9.0);
        d.Set("timeLeft", c.time);
        s.services().memoryStore()->Files()["Drift1/saveData.txt"] = d;
        s.Step(1 / 60.f);
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(p->value, 9);
        EXPECT_TRUE(m->gameStarted);
        // With no usable time the away clock starts at the load, so a later resume measures from
        // here.
        EXPECT_EQ(m->timeLeft, s.services().manualTrustedClock()->Now());
        if (c.logged)
            EXPECT_TRUE(s.log().Contains(c.logged));
        else
            EXPECT_TRUE(s.log().Lines().empty());
    }
}

TEST_F(SaveManagerFileTest, SaveWritesParticipantsInSceneOrderThenTheTime) {
    // zebra is created before apple, so a save that sorted its tags would fail the order check
    // below.
    FakeParticipant* b = Add("zebra");
    Add<OtherParticipant>("apple");
    Begin();
    b->value = 2.5;
    clock().Advance(65.25);
    // Drops the lines written by the default load, leaving just what the save logs.
    scene.log().Clear();

    scene.SetPaused(true);

    EXPECT_EQ(Lines(), (std::vector<std::string>{"Saving!"}));
    auto doc = nlohmann::json::parse(ReadBytes(File()));
    std::vector<std::string> tags;
    for (auto& e : doc["entries"]) tags.push_back(e["tag"]);
    // The manager appends its own three tags after the participants'. A participant that uses one
    // of these names therefore collides with it and the save is abandoned.
    EXPECT_EQ(tags, (std::vector<std::string>{"zebra", "apple", "timeLeft", "timeZone", "playSinceBackup"}));
    // 65.25 s after noon is 12:01:05.25. The parts are written without leading zeros and the
    // quarter second is cut, not rounded.
    EXPECT_EQ(doc["entries"][2]["value"], "2026:1:1:12:1:5");  // fractions of a second dropped
    EXPECT_EQ(doc["entries"][3]["value"], "UTC");
    EXPECT_EQ(FileSaveStore(dir.path(), GameIdentity::SaveFormat()).LoadAll("Drift1/saveData.txt").GetDouble("zebra"), 2.5);
}

// A pause moves timeLeft, a quit does not: the file gets the current time, 30 s later, while the
// member keeps the value from the load.
TEST_F(SaveManagerFileTest, QuitSavesTheCurrentTimeWithoutTouchingTimeLeft) {
    Begin();
    const DateTime left = manager->timeLeft;
    clock().Advance(30);
    scene.Quit();
    EXPECT_EQ(manager->timeLeft, left);
    EXPECT_EQ(FileSaveStore(dir.path(), GameIdentity::SaveFormat()).LoadAll("Drift1/saveData.txt").GetText("timeLeft"),
              SaveManager::SaveDateTime(clock().Now()));
}

TEST_F(SaveManagerFileTest, StateSurvivesIntoTheNextRun) {
    FakeParticipant* p = Add("gold");
    Begin();
    // Far beyond the range of a float, so any narrowing on the way to disk and back would show.
    p->value = 1e300;
    scene.Quit();

    Scene next;
    next.services().saveStore = std::make_unique<FileSaveStore>(dir.path(), GameIdentity::SaveFormat());
    next.CreateObject("SaveManager")->AddComponent<SaveManager>();
    FakeParticipant* q = next.CreateObject("P")->AddComponent<FakeParticipant>();
    q->tag = "gold";
    next.Step(1 / 60.f);
    EXPECT_EQ(q->loads, 1);
    EXPECT_EQ(q->defaults, 0);
    EXPECT_EQ(q->value, 1e300);
}

// A save is gathered in full before anything is written. One failing participant therefore leaves
// the file, its backup and the folder as they were, rather than a file that mixes old and new
// values.
TEST_F(SaveManagerFileTest, FailingParticipantAbandonsTheWholeSaveAndKeepsTheOldFile) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing and get the
        // participant as their argument.
        void (*spoil)(FakeParticipant& second);
        const char* logged;
    };
    const Case cases[] = {
        {"throwing save", [](FakeParticipant& p) { p.throwOnSave = true; }, "disk of the mind is full"},
        {"same tag twice", [](FakeParticipant& p) { p.tag = "first"; }, "added twice"},
        {"the manager's own tag", [](FakeParticipant& p) { p.tag = "timeLeft"; }, "added twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        Scene s;
        s.services().saveStore = std::make_unique<FileSaveStore>(d.path(), GameIdentity::SaveFormat());
        auto* m = s.CreateObject("SaveManager")->AddComponent<SaveManager>();
        FakeParticipant* first = s.CreateObject("A")->AddComponent<FakeParticipant>();
        first->tag = "first";
        OtherParticipant* second = s.CreateObject("B")->AddComponent<OtherParticipant>();
        second->tag = "second";
        s.Step(1 / 60.f);
        ASSERT_TRUE(m->Save());
        // The first save has no predecessor to keep; the second moves the first one's content into
        // the backup, so both files exist for the comparison.
        ASSERT_TRUE(m->Save());  // now there is a backup too
        const auto file = d / "Drift1/saveData.txt";
        const std::string before = ReadBytes(file);
        const std::string backup = ReadBytes(AtomicFile::BackupPath(file));

        // Changes a healthy participant too. If its 100 reached the disk, the byte comparison
        // would catch a partly written save.
        first->value = 100;
        c.spoil(*second);
        s.SetPaused(true);

        EXPECT_TRUE(m->lastSaveFailed());
        EXPECT_EQ(ReadBytes(file), before);
        EXPECT_EQ(ReadBytes(AtomicFile::BackupPath(file)), backup);
        EXPECT_TRUE(AtomicFile::Temporaries(file).empty());
        EXPECT_TRUE(s.log().Contains("Save abandoned:"));
        EXPECT_TRUE(s.log().Contains(c.logged));
        EXPECT_EQ(s.log().Lines().back().level, LogLevel::Error);
    }
}

TEST_F(SaveManagerTest, PreventSaveWritesAndLogsNothing) {
    Add("gold");
    manager->preventSave = true;
    Begin();
    // Taken after Begin, because the load itself logs a line for the default. Pause, quit and the
    // direct call must add none.
    const size_t lines = scene.log().Lines().size();
    scene.SetPaused(true);
    scene.Quit();
    EXPECT_FALSE(manager->Save());
    EXPECT_EQ(scene.log().Lines().size(), lines);
    EXPECT_EQ(memory().commits, 0);
    EXPECT_TRUE(memory().Files().empty());
    // A suppressed save is not a failed one, so the player would not be told that saving is
    // broken.
    EXPECT_FALSE(manager->lastSaveFailed());
}

// ---- What a save keeps of the loaded file ----

TEST_F(SaveManagerTest, TagsNoParticipantWritesGoBackUnchanged) {
    // A newer build's tags: an older build must not destroy them at its next save.
    StoreFileSavedAgo(10, 5);
    SaveData& file = memory().Files()["Drift1/saveData.txt"];
    // Text, int and bool are carried over with their kinds intact, even though no participant here
    // knows the tags.
    file.Set("w1galaxy", std::string("stars|more"));
    file.Set("vipPoints", int32_t(7));
    file.Set("newFlag", true);
    FakeParticipant* gold = Add("gold");
    Begin();
    gold->value = 9;
    ASSERT_TRUE(manager->Save());
    // Looked up again after the save instead of using file, so the check does not depend on how
    // the store replaces its entry.
    const SaveData& written = memory().Files()["Drift1/saveData.txt"];
    EXPECT_EQ(written.GetDouble("gold"), 9);
    EXPECT_EQ(written.GetText("w1galaxy"), "stars|more");
    EXPECT_EQ(written.GetInt("vipPoints"), 7);
    EXPECT_EQ(written.GetBool("newFlag"), true);
    // Tags nobody claims are no damage, so they raise no notice and need no kept copy.
    EXPECT_TRUE(told.empty());
}

// Loads normally and then reports a record it had to leave out. Nothing is thrown, so its values
// are still written by later saves; the report is what makes the manager keep a copy.
class Skipping : public FakeParticipant {
public:
    void Load(SaveDataWrapper w) override {
        FakeParticipant::Load(w);
        SaveManager::Instance()->ReportUnreadRecord("outpost 3 stands on asteroid 99, which does not exist");
    }
};

TEST_F(SaveManagerTest, AReportedUnreadRecordKeepsACopyOfTheFileAndTellsThePlayer) {
    StoreFileSavedAgo(10, 5);
    Add<Skipping>("gold");
    Begin();
    EXPECT_EQ(told, std::vector<std::string>{"partKept"});
    EXPECT_EQ(memory().Files().count("Drift1/saveData.txt.kept"), 1u);
    EXPECT_TRUE(scene.log().Contains("Save record skipped: outpost 3"));
    // With the copy made, saving over the original is allowed again. The next test shows the
    // opposite case.
    ASSERT_TRUE(manager->Save());
}

// Saving over a partly read file would destroy the records that were left out. If the copy fails,
// the manager refuses to save for the rest of the run.
TEST_F(SaveManagerTest, AFileReadInPartThatCannotBeCopiedIsNeverSavedOver) {
    StoreFileSavedAgo(10, 5);
    Add<Skipping>("gold");
    memory().failWrites = true;
    Begin();
    EXPECT_TRUE(manager->saveRefused());
    EXPECT_EQ(told, std::vector<std::string>{"saveRefused"});
    // The store works again from here, yet the refusal stays: neither the minute of autosaves nor
    // the quit commits anything.
    memory().failWrites = false;
    scene.Advance(60);
    scene.Quit();
    EXPECT_EQ(memory().commits, 0);
}

// ---- Autosave ----

TEST_F(SaveManagerTest, AutosavesEveryThirtySecondsOfPlay) {
    Add("gold");
    Begin();
    // The steps stop half a second short of or past the mark, so rounding in the summed frame
    // times cannot tip a check: 29.5 s gives none, 30.5 s gives one, 60.5 s gives two.
    scene.Advance(29.5);
    EXPECT_EQ(memory().commits, 0);
    scene.Advance(1);
    EXPECT_EQ(memory().commits, 1);
    scene.Advance(30);
    EXPECT_EQ(memory().commits, 2);
    // A pause saves and starts the interval again.
    scene.Advance(20);
    scene.SetPaused(true);
    scene.SetPaused(false);
    EXPECT_EQ(memory().commits, 3);
    // Shows that the pause restarted the interval. Had it kept running, the next autosave would
    // have come at 90 s of play, only 9.5 s after the pause.
    scene.Advance(29.5);
    EXPECT_EQ(memory().commits, 3);
    scene.Advance(1);
    EXPECT_EQ(memory().commits, 4);
}

TEST_F(SaveManagerTest, AutosaveIntervalIsAClampedPreference) {
    struct Case {
        MemoryPrefs::Value pref;
        double interval;
        bool warned;
    };
    // 2 is raised to 10 and 100000 is lowered to 300, both with a warning. Int and float
    // preferences are both accepted. Text is no number at all, so it gives the default 30 without
    // the range warning.
    for (const Case& c : {Case{90, 90, false}, Case{2, 10, true}, Case{100000, 300, true}, Case{12.5f, 12.5, false},
                          Case{std::string("often"), 30, false}}) {
        SCOPED_TRACE(c.interval);
        Scene s;
        auto& prefs = dynamic_cast<MemoryPrefs&>(*s.services().prefs);
        // Must be in place before the step below, in which the manager starts.
        prefs.Replace({{SaveManager::kAutosavePref, c.pref}});
        auto* m = s.CreateObject("SaveManager")->AddComponent<SaveManager>();
        s.Step(1 / 60.f);
        EXPECT_EQ(m->autosave().interval(), c.interval);
        EXPECT_EQ(s.log().Contains("outside 10 s to 5 min"), c.warned);
        s.Advance(c.interval - 0.5);
        EXPECT_EQ(s.services().memoryStore()->commits, 0);
        s.Advance(1);
        EXPECT_EQ(s.services().memoryStore()->commits, 1);
    }
}

// Notices mark a change of state, not an attempt: one when saving starts to fail, one when it
// works again. The failures in between are only logged.
TEST_F(SaveManagerTest, FailingSavesAreRetriedAndThePlayerIsToldOnceEachWay) {
    Add("gold");
    Begin();
    memory().failWrites = true;
    scene.Advance(30.5);  // the autosave fails
    EXPECT_TRUE(manager->lastSaveFailed());
    EXPECT_EQ(told, std::vector<std::string>{"cannotSave"});
    EXPECT_EQ(scene.log().Count("Saving!"), 1u);
    scene.Advance(10);  // retried sooner than the interval, and failing again says nothing new
    EXPECT_EQ(scene.log().Count("Saving!"), 2u);
    // Just one more attempt falls in these twenty seconds. A fixed wait of ten seconds would have
    // made two, at about 50 and 60 s, and a count of 4.
    scene.Advance(20);
    EXPECT_EQ(scene.log().Count("Saving!"), 3u);
    EXPECT_EQ(told.size(), 1u);
    memory().failWrites = false;
    scene.Advance(30);
    EXPECT_FALSE(manager->lastSaveFailed());
    EXPECT_EQ(memory().commits, 1);
    EXPECT_EQ(told, (std::vector<std::string>{"cannotSave", "savingAgain"}));
    // Further successful autosaves must not repeat the good news.
    scene.Advance(60);
    EXPECT_EQ(told.size(), 2u);
    memory().failWrites = true;  // a new failure is told again
    scene.SetPaused(true);
    EXPECT_EQ(told.back(), "cannotSave");
}

TEST_F(SaveManagerTest, PreventSaveAlsoStopsTheAutosave) {
    Add("gold");
    manager->preventSave = true;
    Begin();
    scene.Advance(120);
    EXPECT_EQ(memory().commits, 0);
    // The interval passes four times, but saving stops before the log line, so nothing looks like
    // an attempt.
    EXPECT_FALSE(scene.log().Contains("Saving!"));
}

// ---- Rolling backups ----

size_t RollingBackups(MemorySaveStore& store) {
    size_t n = 0;
    // rfind with position 0 can match at the very start of the name only, so this is a prefix
    // test. The bool adds 1 for a match and 0 otherwise.
    for (auto& [name, data] : store.Files()) n += name.rfind("backups/", 0) == 0;
    return n;
}

TEST_F(SaveManagerTest, ABackupAtMostEveryTenMinutesOfPlayAndTheLastEightKept) {
    Add("gold");
    Begin();
    scene.Advance(31);
    EXPECT_EQ(RollingBackups(memory()), 1u);  // a new game's first save
    scene.Advance(9 * 60);
    EXPECT_EQ(RollingBackups(memory()), 1u);
    // Play stands at 632 s. The autosave at 630 s is the first one ten minutes after the backup
    // made at 30 s, so the second backup is taken there.
    scene.Advance(61);
    EXPECT_EQ(RollingBackups(memory()), 2u);
    // Up to 7632 s, backups fall at 1230, 1830 and so on to 7230 s, eleven in all. With the first
    // two that makes 13, so numbers 6 to 13 remain and the newest comes first.
    scene.Advance(7000);  // eleven more backups, of which the last eight stay
    EXPECT_EQ(RollingBackups(memory()), 8u);
    EXPECT_EQ(memory().Backups("Drift1/saveData.txt").front(), "backups/saveData.txt.000013");
}

// The play time since the last backup is stored in the file itself. Without that, a player with
// short sessions would start from zero each time and might never reach ten minutes.
TEST_F(SaveManagerTest, PlayTimeTowardsTheNextBackupCarriesAcrossRuns) {
    StoreFileSavedAgo(10, 5);
    memory().Files()["Drift1/saveData.txt"].Set("playSinceBackup", 590.0);
    Add("gold");
    Begin();
    scene.SetPaused(true);  // 590 s and a frame: not yet
    EXPECT_EQ(RollingBackups(memory()), 0u);
    scene.SetPaused(false);
    scene.Advance(10);
    // 590 s from the earlier run plus 10 s and a few frames passes 600, so this save takes a
    // backup and writes the counter back as 0.
    scene.SetPaused(true);
    EXPECT_EQ(RollingBackups(memory()), 1u);
    EXPECT_EQ(memory().Files()["Drift1/saveData.txt"].GetDouble("playSinceBackup"), 0);
}

// ---- The trusted clock ----

// A scene whose trusted clock is the programs' over a manual source, saved at noon UTC 2026-01-01.
struct ClockScene {
    explicit ClockScene(SaveData file, double sourceAheadSeconds, double localAheadOfUtc = 0) {
        auto source = std::make_unique<ManualClock>(kNoon.AddSeconds(sourceAheadSeconds));
        // Keeps a plain pointer before the clock is moved away. TrustedClock owns it from the next
        // line on, so the pointer is good for as long as the scene keeps that clock.
        this->source = source.get();
        scene.services().trustedClock = std::make_unique<TrustedClock>(std::move(source));
        scene.services().manualLocalClock()->utcOffsetSeconds = localAheadOfUtc;
        scene.services().memoryStore()->Files()["Drift1/saveData.txt"] = std::move(file);
        manager = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
        // Subscribed before the step, because the load in that first frame is what raises the
        // event.
        SaveManager::OnReturnToGame().Subscribe([this](double s) { returns.push_back(s); });
        scene.Step(1 / 60.f);
    }
    // With utc false the zone tag is left out, which makes the manager read the text as local
    // time.
    static SaveData Saved(const std::string& time, bool utc) {
        SaveData d;
        d.Set("timeLeft", time);
        if (utc) d.Set("timeZone", std::string("UTC"));
        return d;
    }
    static constexpr DateTime kNoon = DateTime::FromMicros(1767268800LL * 1000000);  // 2026-01-01 12:00 UTC
    Scene scene;
    ManualClock* source = nullptr;
    SaveManager* manager = nullptr;
    std::vector<double> returns;
};

// Read as local time, noon on this calendar would be 05:00 UTC on the next day. That lies after
// the present, and no time away would be reported.
TEST(SaveManagerClock, TheTimeAwayIsMeasuredInUtcWhateverTheZoneOfEitherRun) {
    // Saved at noon UTC, started 10 minutes later on a machine whose calendar is 17 hours off UTC.
    ClockScene run(ClockScene::Saved("2026:1:1:12:0:0", true), 600, -17 * 3600.0);
    ASSERT_EQ(run.returns.size(), 1u);
    EXPECT_DOUBLE_EQ(run.returns[0], 600);
}

TEST(SaveManagerClock, AnOlderBuildsLocalTimeIsReadAsLocalTime) {
    // No zone in the file: 17:00 on a calendar five hours ahead of UTC was noon UTC.
    ClockScene run(ClockScene::Saved("2026:1:1:17:0:0", false), 600, 5 * 3600.0);
    ASSERT_EQ(run.returns.size(), 1u);
    EXPECT_DOUBLE_EQ(run.returns[0], 600);
    // 17:00 less the five hours is noon, so timeLeft holds the converted UTC time and not the
    // text's own hours.
    EXPECT_EQ(run.manager->timeLeft, ClockScene::kNoon);
}

// The machine says 09:00 but the save says noon. The trusted clock is lifted to the saved time, so
// setting the clock back and forward again cannot earn the same hours twice.
TEST(SaveManagerClock, AClockSetBackCountsAsNoTimeAwayAndDoesNotRunBackwards) {
    ClockScene run(ClockScene::Saved("2026:1:1:12:0:0", true), -3 * 3600.0);  // three hours behind the save
    EXPECT_TRUE(run.returns.empty());
    const DateTime now = run.scene.services().trustedClock->Now();
    EXPECT_GE(now, ClockScene::kNoon);
    EXPECT_LT(now.SecondsSince(ClockScene::kNoon), 1.0);
    // The source now reads 09:01 and the trusted clock about 12:01: the lift is kept as an offset
    // and the pace is unchanged.
    run.source->Advance(60);  // and it goes on at the machine's pace
    EXPECT_NEAR(run.scene.services().trustedClock->Now().SecondsSince(ClockScene::kNoon), 60, 1.0);
    EXPECT_TRUE(run.scene.log().Contains("behind the last save"));
    // Its saves never go back either.
    ASSERT_TRUE(run.manager->Save());
    const std::string saved = run.scene.services().memoryStore()->Files()["Drift1/saveData.txt"].GetText("timeLeft");
    // The fallback is a default DateTime, long before 2026, so a text that could not be used would
    // fail here as well.
    EXPECT_GE(SaveManager::GetDateTime(saved, DateTime()), ClockScene::kNoon);
}

// The counterpart of the test above: a save three hours ahead moves the clock, one 900 years ahead
// does not. Following it would freeze the away time for good, as the real time would never catch
// up.
TEST(SaveManagerClock, ASavedTimeFarInTheFutureIsTakenAsDamageNotAsTheClock) {
    ClockScene run(ClockScene::Saved("2926:1:1:12:0:0", true), 0);  // a flipped digit in the year
    EXPECT_TRUE(run.returns.empty());
    EXPECT_LT(run.scene.services().trustedClock->Now().SecondsSince(ClockScene::kNoon), 1.0);
    EXPECT_TRUE(run.scene.log().Contains("taken as damaged"));
}

// ---- A data folder that cannot be written ----

std::map<std::string, std::string> FilesUnder(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[e.path().lexically_relative(root).string()] = ReadBytes(e.path());
    return files;
}

// Played on a folder with a save, its previous copy and a rolling backup; then the folder stops
// taking writes (read-only, or a disk that fills up).
TEST(SaveManagerUnwritable, TheGamePlaysKeepsEveryFileAndTellsThePlayerItCannotSave) {
    struct Case {
        const char* name;
        void (*spoil)(test::FaultyFileOps&);
    };
    // A save is longer than 64 bytes, so in the second case the space runs out before the file is
    // complete, while the third fails at the first byte.
    const Case cases[] = {
        {"read-only folder", [](test::FaultyFileOps& ops) { ops.readOnly = true; }},
        {"full disk", [](test::FaultyFileOps& ops) { ops.bytesLeft = 64; }},
        {"no byte left", [](test::FaultyFileOps& ops) { ops.bytesLeft = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Shared by the stores of both runs, so the fault can be switched on between them.
        auto ops = std::make_shared<test::FaultyFileOps>();
        {
            // The block ends the first run and destroys its scene before the snapshot is taken.
            Scene first;
            first.services().saveStore = std::make_unique<FileSaveStore>(dir.path(), GameIdentity::SaveFormat(), ops);
            first.CreateObject("SaveManager")->AddComponent<SaveManager>();
            FakeParticipant* gold = first.CreateObject("P")->AddComponent<FakeParticipant>();
            gold->tag = "gold";
            first.Step(1 / 60.f);
            gold->value = 1234;
            first.Advance(31);  // saved, with a rolling backup
            first.Quit();       // and again: the previous copy
        }
        const auto before = FilesUnder(dir.path());
        ASSERT_EQ(before.size(), 3u);
        c.spoil(*ops);

        Scene scene;
        scene.services().saveStore = std::make_unique<FileSaveStore>(dir.path(), GameIdentity::SaveFormat(), ops);
        auto* manager = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
        manager->notices.cannotSave = "cannot save";
        FakeParticipant* gold = scene.CreateObject("P")->AddComponent<FakeParticipant>();
        gold->tag = "gold";
        std::vector<std::string> told;
        PlayerNotice::OnNotice().Subscribe([&](const std::string& t) { told.push_back(t); });
        scene.Step(1 / 60.f);
        EXPECT_EQ(gold->value, 1234);  // the game starts on the save
        gold->value = 2000;
        scene.Advance(120);  // and plays on through failing autosaves
        scene.SetPaused(true);
        scene.SetPaused(false);
        scene.Quit();
        // One notice for the whole run, although the autosaves, the pause and the quit all fail.
        EXPECT_EQ(told, std::vector<std::string>{"cannot save"});
        EXPECT_TRUE(manager->lastSaveFailed());
        // The pause and the quit account for two attempts, so at least three come from the
        // autosave and its retries.
        EXPECT_GE(scene.log().Count("Saving!"), 5u);
        EXPECT_EQ(FilesUnder(dir.path()), before);
    }
}

// The same with the file system's own permissions, where they apply (not for root, who may write
// anywhere: the test above covers that case through the file seam).
TEST(SaveManagerUnwritable, AReadOnlyFolderByPermissions) {
    if (::geteuid() == 0) GTEST_SKIP() << "running as root: chmod does not stop root from writing";
    TempDir dir;
    {
        Scene first;
        first.services().saveStore = std::make_unique<FileSaveStore>(dir.path(), GameIdentity::SaveFormat());
        first.CreateObject("SaveManager")->AddComponent<SaveManager>();
        first.Step(1 / 60.f);
        // Writes the save and, as the first save of a new game, a rolling backup. That creates the
        // folders named below; permissions() would throw for one that does not exist.
        first.Quit();
    }
    const auto before = FilesUnder(dir.path());
    for (const char* folder : {"", "Drift1", "backups"})
        std::filesystem::permissions(dir / folder, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
    Scene scene;
    scene.services().saveStore = std::make_unique<FileSaveStore>(dir.path(), GameIdentity::SaveFormat());
    auto* manager = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
    scene.Step(1 / 60.f);
    scene.Advance(40);
    scene.Quit();
    // Write permission comes back before the checks, because entries can be deleted only from a
    // folder that is writable.
    for (const char* folder : {"", "Drift1", "backups"})
        std::filesystem::permissions(dir / folder, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    EXPECT_TRUE(manager->lastSaveFailed());
    EXPECT_EQ(FilesUnder(dir.path()), before);
}

TEST(SaveManagerText, DateTimeTextForms) {
    EXPECT_EQ(SaveManager::SaveDateTime(DateTime::FromParts(2019, 3, 7, 14, 5, 9)), "2019:3:7:14:5:9");
    EXPECT_EQ(SaveManager::SaveDateTime(DateTime::FromParts(2020, 1, 1, 0, 0, 0)), "2020:1:1:0:0:0");
    // Rounding 59.999 s up would carry through to the year 10000; cutting keeps the last second of
    // 9999.
    EXPECT_EQ(SaveManager::SaveDateTime(DateTime::FromParts(9999, 12, 31, 23, 59, 59).AddSeconds(0.999)),
              "9999:12:31:23:59:59");

    Scene scene;
    const DateTime d = DateTime::FromParts(2001, 2, 3, 4, 5, 6);
    struct Case {
        const char* text;
        std::optional<DateTime> result;  // nullopt: throws
        bool logsFailure;
    };
    // A wrong number of fields logs a line and gives the fallback d, while six fields with a bad
    // one among them throw. A trailing colon makes an empty sixth field, so that text throws
    // instead of counting as five. Leading zeros are accepted.
    const Case cases[] = {
        {"2019:3:7:14:5:9", DateTime::FromParts(2019, 3, 7, 14, 5, 9), false},
        {"2020:01:01:00:00:00", DateTime::FromParts(2020, 1, 1), false},
        {"", d, false},
        {"2020:1:1:0:0", d, true},
        {"2020:1:1:0:0:0:0", d, true},
        {"yesterday", d, true},
        {"2020:a:1:0:0:0", std::nullopt, false},
        {"2020:1:1:0:0:", std::nullopt, false},
        {"2020:2:30:0:0:0", std::nullopt, false},
        {"2020:1:1:24:0:0", std::nullopt, false},
        {"99999999999:1:1:0:0:0", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The scene serves all the cases, so lines from the one before would spoil the comparison.
        scene.log().Clear();
        if (c.result)
            EXPECT_EQ(SaveManager::GetDateTime(c.text, d), *c.result);
        else
            EXPECT_THROW(SaveManager::GetDateTime(c.text, d), std::invalid_argument);
        EXPECT_EQ(scene.log().Texts(),
                  c.logsFailure ? std::vector<std::string>{"Failed to load time!"} : std::vector<std::string>{});
    }
}

TEST(SaveManagerText, PositionTextForms) {
    struct Out {
        Vec3 v;
        const char* text;
        bool exact;  // the text holds every digit of the floats
    };
    // Numbers are written with at most seven significant digits: 123456.7 fits, 1234567.8 becomes
    // 1234568. Reading that text back gives another float, so the third case skips the round trip.
    for (const Out& c : {Out{{1.5f, -2, 0}, "1.5,-2,0", true},
                         Out{{0.1f, 123456.7f, -0.0001f}, "0.1,123456.7,-0.0001", true},
                         Out{{1234567.8f, 1e10f, 3.25e-6f}, "1234568,1e+10,3.25e-06", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SaveManager::SaveVector3(c.v), c.text);
        if (c.exact) {
            EXPECT_EQ(SaveManager::LoadVector3(c.text), c.v);
        }
    }
    struct In {
        const char* text;
        Vec3 v;
    };
    // Loading never fails: a missing, malformed or out-of-range part becomes 0 and the others keep
    // their places, while a fourth is ignored. Blanks and a plus sign are fine, but 1.5abc is
    // refused whole instead of read as 1.5, and 1e50 does not fit a float.
    for (const In& c : {In{"3,4", {3, 4, 0}}, In{"a,1,2", {0, 1, 2}}, In{"", {0, 0, 0}}, In{"1,2,3,4", {1, 2, 3}},
                        In{" 2 , +3,x", {2, 3, 0}}, In{"1.5abc,,7", {0, 0, 7}}, In{"1e50,-1e50,5", {0, 0, 5}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SaveManager::LoadVector3(c.text), c.v);
    }
}

}  // namespace
}  // namespace drift
