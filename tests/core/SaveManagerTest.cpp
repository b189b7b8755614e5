#include "core/SaveManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/FileSaveStore.h"
#include "platform/services/Services.h"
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
        ++loads;
        if (throwOnLoad) {
            value = -1;  // half-way state a failed load leaves behind
            throw std::runtime_error("cannot make sense of it");
        }
        value = loadedData.LoadData(tag, -99.0);
    }
    void LoadDefault() override {
        ++defaults;
        if (throwOnDefault) throw std::logic_error("no defaults today");
        value = 42;
    }
};
class OtherParticipant : public FakeParticipant {};

class SaveManagerTest : public ::testing::Test {
protected:
    SaveManagerTest() {
        manager = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
        SaveManager::OnReturnToGame().Subscribe([this](double s) { returns.push_back(s); });
    }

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
        d.Set("timeLeft", SaveManager::SaveDateTime(clock().Now().AddSeconds(-secondsAgo)));
        memory().Files()["Drift1/saveData.txt"] = d;
    }
    std::vector<std::string> Lines() const { return const_cast<Scene&>(scene).log().Texts(); }

    Scene scene;
    SaveManager* manager = nullptr;
    std::vector<double> returns;
};

// Participants on disk, for the tests that check which bytes survive.
class SaveManagerFileTest : public SaveManagerTest {
protected:
    SaveManagerFileTest() { scene.services().saveStore = std::make_unique<FileSaveStore>(dir.path()); }
    std::filesystem::path File() const { return dir / "Drift1/saveData.txt"; }
    TempDir dir;
};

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
    clock().Advance(600);
    scene.SetPaused(false);
    scene.Quit();
    EXPECT_TRUE(returns.empty());
    EXPECT_EQ(memory().commits, 0);
    EXPECT_EQ(memory().Files()["Drift1/saveData.txt"].GetDouble("gold"), 123);
    EXPECT_TRUE(manager->lastSaveFailed());
    Begin();
    EXPECT_EQ(gold->value, 123);
}

TEST_F(SaveManagerTest, FirstRunStartsTheAwayClockAtTheLoad) {
    // With no file there is no leaving time; a resume that comes without a pause must not count the
    // years since the clock's epoch as time away.
    Begin();
    EXPECT_EQ(manager->timeLeft, clock().Now());
    clock().Advance(5);
    scene.SetPaused(false);
    EXPECT_TRUE(returns.empty());
}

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
    EXPECT_EQ(broken->defaults, 0);
    // The file it could not read is kept as a copy before a save could drop what it holds.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Exception caught whilst loading: OtherParticipant",
                                                 "std::runtime_error", "cannot make sense of it",
                                                 "Part of Drift1/saveData.txt could not be read; a copy is kept as "
                                                 "Drift1/saveData.txt.kept"}));
    EXPECT_EQ(memory().Files().count("Drift1/saveData.txt.kept"), 1u);
    EXPECT_EQ(scene.log().Lines()[1].level, LogLevel::Error);
    EXPECT_EQ(scene.log().Lines()[2].level, LogLevel::Error);
    EXPECT_TRUE(manager->gameStarted);
}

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
        EXPECT_EQ(m->timeLeft, s.services().manualTrustedClock()->Now());
        if (c.logged)
            EXPECT_TRUE(s.log().Contains(c.logged));
        else
            EXPECT_TRUE(s.log().Lines().empty());
    }
}

TEST_F(SaveManagerFileTest, SaveWritesParticipantsInSceneOrderThenTheTime) {
    FakeParticipant* b = Add("zebra");
    Add<OtherParticipant>("apple");
    Begin();
    b->value = 2.5;
    clock().Advance(65.25);
    scene.log().Clear();

    scene.SetPaused(true);

    EXPECT_EQ(Lines(), (std::vector<std::string>{"Saving!"}));
    auto doc = nlohmann::json::parse(ReadBytes(File()));
    std::vector<std::string> tags;
    for (auto& e : doc["entries"]) tags.push_back(e["tag"]);
    EXPECT_EQ(tags, (std::vector<std::string>{"zebra", "apple", "timeLeft", "timeZone", "playSinceBackup"}));
    EXPECT_EQ(doc["entries"][2]["value"], "2026:1:1:12:1:5");  // fractions of a second dropped
    EXPECT_EQ(doc["entries"][3]["value"], "UTC");
    EXPECT_EQ(FileSaveStore(dir.path()).LoadAll("Drift1/saveData.txt").GetDouble("zebra"), 2.5);
}

TEST_F(SaveManagerFileTest, QuitSavesTheCurrentTimeWithoutTouchingTimeLeft) {
    Begin();
    const DateTime left = manager->timeLeft;
    clock().Advance(30);
    scene.Quit();
    EXPECT_EQ(manager->timeLeft, left);
    EXPECT_EQ(FileSaveStore(dir.path()).LoadAll("Drift1/saveData.txt").GetText("timeLeft"),
              SaveManager::SaveDateTime(clock().Now()));
}

TEST_F(SaveManagerFileTest, StateSurvivesIntoTheNextRun) {
    FakeParticipant* p = Add("gold");
    Begin();
    p->value = 1e300;
    scene.Quit();

    Scene next;
    next.services().saveStore = std::make_unique<FileSaveStore>(dir.path());
    next.CreateObject("SaveManager")->AddComponent<SaveManager>();
    FakeParticipant* q = next.CreateObject("P")->AddComponent<FakeParticipant>();
    q->tag = "gold";
    next.Step(1 / 60.f);
    EXPECT_EQ(q->loads, 1);
    EXPECT_EQ(q->defaults, 0);
    EXPECT_EQ(q->value, 1e300);
}

TEST_F(SaveManagerFileTest, FailingParticipantAbandonsTheWholeSaveAndKeepsTheOldFile) {
    struct Case {
        const char* name;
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
        s.services().saveStore = std::make_unique<FileSaveStore>(d.path());
        auto* m = s.CreateObject("SaveManager")->AddComponent<SaveManager>();
        FakeParticipant* first = s.CreateObject("A")->AddComponent<FakeParticipant>();
        first->tag = "first";
        OtherParticipant* second = s.CreateObject("B")->AddComponent<OtherParticipant>();
        second->tag = "second";
        s.Step(1 / 60.f);
        ASSERT_TRUE(m->Save());
        ASSERT_TRUE(m->Save());  // now there is a backup too
        const auto file = d / "Drift1/saveData.txt";
        const std::string before = ReadBytes(file);
        const std::string backup = ReadBytes(AtomicFile::BackupPath(file));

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
    const size_t lines = scene.log().Lines().size();
    scene.SetPaused(true);
    scene.Quit();
    EXPECT_FALSE(manager->Save());
    EXPECT_EQ(scene.log().Lines().size(), lines);
    EXPECT_EQ(memory().commits, 0);
    EXPECT_TRUE(memory().Files().empty());
    EXPECT_FALSE(manager->lastSaveFailed());
}

TEST(SaveManagerText, DateTimeTextForms) {
    EXPECT_EQ(SaveManager::SaveDateTime(DateTime::FromParts(2019, 3, 7, 14, 5, 9)), "2019:3:7:14:5:9");
    EXPECT_EQ(SaveManager::SaveDateTime(DateTime::FromParts(2020, 1, 1, 0, 0, 0)), "2020:1:1:0:0:0");
    EXPECT_EQ(SaveManager::SaveDateTime(DateTime::FromParts(9999, 12, 31, 23, 59, 59).AddSeconds(0.999)),
              "9999:12:31:23:59:59");

    Scene scene;
    const DateTime d = DateTime::FromParts(2001, 2, 3, 4, 5, 6);
    struct Case {
        const char* text;
        std::optional<DateTime> result;  // nullopt: throws
        bool logsFailure;
    };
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
    for (const In& c : {In{"3,4", {3, 4, 0}}, In{"a,1,2", {0, 1, 2}}, In{"", {0, 0, 0}}, In{"1,2,3,4", {1, 2, 3}},
                        In{" 2 , +3,x", {2, 3, 0}}, In{"1.5abc,,7", {0, 0, 7}}, In{"1e50,-1e50,5", {0, 0, 5}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SaveManager::LoadVector3(c.text), c.v);
    }
}

}  // namespace
}  // namespace drift
