// What the player keeps when the save is damaged or missing: a table of damaged saves over the real
// file store, each started as a new game start would, then saved again.
#include "core/SaveRecovery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameIdentity.h"
#include "core/PlayerNotice.h"
#include "core/SaveManager.h"
#include "platform/engine/Scene.h"
#include "platform/services/FileSaveStore.h"
#include "platform/services/SaveFileFormat.h"
#include "platform/services/Services.h"
#include "support/TempDir.h"

namespace drift {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

const std::string kSave = "Drift1/saveData.txt";
const std::string kBak = "Drift1/saveData.txt.bak";
const std::string kRolling1 = "backups/saveData.000001.20260101T100000Z.txt";
const std::string kRolling2 = "backups/saveData.000002.20260101T110000Z.txt";

class Gold : public Component, public ISaveLoad {
public:
    double value = 0;
    int defaults = 0;
    void Save(SaveDictionary& d) override { d.Add("gold", value); }
    void Load(SaveDataWrapper w) override { value = w.LoadData("gold", -1.0); }
    void LoadDefault() override {
        ++defaults;
        value = 0;
    }
};

// A sound save of the given gold, written at the given hour of 1 January 2026 (UTC).
std::string SaveOf(double gold, int hour, std::vector<std::pair<std::string, SaveValue>> more = {}) {
    SaveEntries e = {{"gold", gold},
                     {"timeLeft", SaveManager::SaveDateTime(DateTime::FromParts(2026, 1, 1, hour, 0, 0))},
                     {"timeZone", std::string("UTC")}};
    e.insert(e.end(), more.begin(), more.end());
    return SaveFileFormat::Encode(e, GameIdentity::SaveFormat());
}

std::string Entry(const std::string& e) {
    return "{\"format\": \"drift-save\", \"version\": 1, \"entries\": [" + e + "]}";
}

struct DamageCase {
    const char* name;
    std::map<std::string, std::string> files;  // path -> bytes before the start
    std::optional<double> keeps;               // the gold the player has after the start (nullopt: a new game)
    const char* notice;                        // the message line, "" for none
    std::vector<std::string> unreadable;       // files that must be moved aside, bytes unchanged
    std::string loadedFrom;
};

std::vector<DamageCase> Cases() {
    const std::string good = SaveOf(500, 11);
    const std::string backup = SaveOf(400, 10);
    const std::string older = SaveOf(300, 9);
    return {
        {"sound save", {{kSave, good}, {kBak, backup}}, 500, "", {}, kSave},
        {"cut short", {{kSave, good.substr(0, good.size() / 2)}, {kBak, backup}}, 400, "restoredFromBackup", {kSave},
         kBak},
        {"cut to nothing", {{kSave, ""}, {kBak, backup}}, 400, "restoredFromBackup", {kSave}, kBak},
        {"a digit flipped into a letter",
         {{kSave, Entry("{\"tag\":\"gold\",\"kind\":\"double\",\"value\":\"407f40000000000g\"}")}, {kBak, backup}},
         400, "restoredFromBackup", {kSave}, kBak},
        {"a value of the wrong kind",
         {{kSave, Entry("{\"tag\":\"gold\",\"kind\":\"int\",\"value\":\"lots\"}")}, {kBak, backup}}, 400,
         "restoredFromBackup", {kSave}, kBak},
        {"an int out of range",
         {{kSave, Entry("{\"tag\":\"n\",\"kind\":\"int\",\"value\":99999999999}")}, {kBak, backup}}, 400,
         "restoredFromBackup", {kSave}, kBak},
        {"a tag twice",
         {{kSave, Entry("{\"tag\":\"n\",\"kind\":\"int\",\"value\":1},{\"tag\":\"n\",\"kind\":\"int\",\"value\":1}")},
          {kBak, backup}},
         400, "restoredFromBackup", {kSave}, kBak},
        {"an unknown tag (a newer build's)", {{kSave, SaveOf(500, 11, {{"w1galaxy", std::string("a|b")}})}}, 500, "",
         {}, kSave},
        {"an unknown entry key (a newer build's)",
         {{kSave, Entry("{\"tag\":\"gold\",\"kind\":\"double\",\"value\":\"407f400000000000\",\"why\":1}")}}, 500,
         "partKept", {}, kSave},
        {"missing save with its previous copy", {{kBak, backup}, {kRolling1, older}}, 400, "restoredMissing", {}, kBak},
        {"missing save with rolling backups only", {{kRolling1, older}, {kRolling2, backup}}, 400, "restoredMissing",
         {}, kRolling2},
        {"backup damaged too", {{kSave, "garbage"}, {kBak, "{\"format"}, {kRolling1, older}}, 300,
         "restoredFromBackup", {kSave, kBak}, kRolling1},
        {"the newest readable copy is a rolling backup",
         {{kSave, "garbage"}, {kBak, older}, {kRolling2, backup}}, 400, "restoredFromBackup", {kSave}, kRolling2},
        {"everything damaged", {{kSave, "garbage"}, {kBak, "garbage too"}, {kRolling1, ""}}, std::nullopt,
         "startedNew", {kSave, kBak, kRolling1}, ""},
        {"missing, and every backup damaged", {{kBak, "x"}}, std::nullopt, "startedNew", {kBak}, ""},
        {"first run", {}, std::nullopt, "", {}, ""},
    };
}

SaveNotices NamedNotices() {
    return {"restoredFromBackup", "restoredMissing", "startedNew", "partKept", "cannotSave", "savingAgain",
            "saveRefused", "newerSave"};
}

// The files that now hold the bytes a case started with, by name.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[e.path().lexically_relative(root).string()] = ReadBytes(e.path());
    return files;
}

// The save manager and one participant in a scene, with the notices the player is told.
struct Participants {
    SaveManager* manager;
    Gold* gold;
    std::vector<std::string> told;

    explicit Participants(Scene& scene)
        : manager(scene.CreateObject("SaveManager")->AddComponent<SaveManager>()),
          gold(scene.CreateObject("Gold")->AddComponent<Gold>()) {
        manager->notices = NamedNotices();
        PlayerNotice::OnNotice().Subscribe([this](const std::string& t) { told.push_back(t); });
    }
};

TEST(SaveRecoveryTable, EachDamagedSaveKeepsWhatCanBeReadAndEveryFile) {
    for (const DamageCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        for (const auto& [path, bytes] : c.files) WriteBytes(dir / path, bytes);
        Scene scene;
        scene.services().saveStore = std::make_unique<FileSaveStore>(dir.path(), GameIdentity::SaveFormat());
        Participants game(scene);
        auto& [manager, gold, told] = game;

        scene.Step(1 / 60.f);

        if (c.keeps) {
            EXPECT_EQ(gold->value, *c.keeps);
            EXPECT_EQ(gold->defaults, 0);
        } else {
            EXPECT_EQ(gold->defaults, 1);
        }
        EXPECT_EQ(told, std::string(c.notice).empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.notice});
        EXPECT_EQ(manager->loadedFrom(), c.loadedFrom);
        EXPECT_FALSE(manager->saveRefused());

        // Every unreadable file is aside under a dated name with its bytes, and its own name is free.
        const auto after = Snapshot(dir.path());
        for (const std::string& path : c.unreadable) {
            EXPECT_EQ(after.count(path), 0u) << path;
            int found = 0;
            for (const auto& [name, bytes] : after)
                if (name.rfind(path + ".unreadable-", 0) == 0) {
                    ++found;
                    EXPECT_EQ(bytes, c.files.at(path)) << name;
                }
            EXPECT_EQ(found, 1) << path;
        }
        // Saving goes on as usual, and twice (which turns the save into the previous one) loses
        // nothing of what was set aside.
        gold->value += 1;
        ASSERT_TRUE(manager->Save());
        ASSERT_TRUE(manager->Save());
        const auto saved = Snapshot(dir.path());
        for (const auto& [name, bytes] : after)
            if (name.find(".unreadable-") != std::string::npos || name.find(".kept-") != std::string::npos) {
                ASSERT_EQ(saved.count(name), 1u) << name;
                EXPECT_EQ(saved.at(name), bytes) << name;
            }
        const SaveData written = FileSaveStore(dir.path(), GameIdentity::SaveFormat()).LoadAll(kSave);
        EXPECT_EQ(written.GetDouble("gold"), gold->value);
        if (std::string(c.name).find("unknown tag") != std::string::npos) {
            EXPECT_EQ(written.GetText("w1galaxy"), "a|b");
        }
    }
}

TEST(SaveRecoveryTable, AnUnreadableSaveThatCannotBeMovedIsNeverSavedOver) {
    // The save is a folder: it cannot be read, and renaming it aside is refused here by a read-only store.
    Scene scene;
    auto* memory = scene.services().memoryStore();
    memory->unreadable[kSave] = "damaged";
    memory->Files()[kBak] = SaveFileFormat::Decode(SaveOf(400, 10), "bak", GameIdentity::SaveFormat());
    memory->failWrites = true;
    Participants game(scene);
    auto& [manager, gold, told] = game;
    scene.Step(1 / 60.f);

    EXPECT_EQ(gold->value, 400);  // the player plays on the backup
    EXPECT_TRUE(manager->saveRefused());
    EXPECT_EQ(told, std::vector<std::string>{"saveRefused"});
    memory->failWrites = false;  // even once writing would work again
    scene.Advance(120);
    scene.SetPaused(true);
    scene.Quit();
    EXPECT_EQ(memory->commits, 0);
    EXPECT_EQ(memory->unreadable.count(kSave), 1u);
    EXPECT_TRUE(manager->lastSaveFailed());
    EXPECT_EQ(told.size(), 1u);  // told once
    EXPECT_TRUE(scene.log().Contains("could not be moved aside"));
}

TEST(SaveRecoveryTable, ANewerBuildsSaveStaysInPlaceAndIsNeverSavedOver) {
    TempDir dir;
    const std::string newer = "{\"format\": \"drift-save\", \"version\": 2, \"entries\": [], \"galaxies\": 3}";
    WriteBytes(dir / kSave, newer);
    WriteBytes(dir / kBak, SaveOf(400, 10));
    Scene scene;
    scene.services().saveStore = std::make_unique<FileSaveStore>(dir.path(), GameIdentity::SaveFormat());
    Participants game(scene);
    auto& [manager, gold, told] = game;
    scene.Step(1 / 60.f);
    EXPECT_EQ(gold->value, 400);  // something to play on
    EXPECT_EQ(told, std::vector<std::string>{"newerSave"});
    EXPECT_TRUE(manager->saveRefused());
    const auto before = Snapshot(dir.path());
    scene.Advance(60);
    scene.Quit();
    EXPECT_EQ(Snapshot(dir.path()), before);
    EXPECT_EQ(ReadBytes(dir / kSave), newer);
    EXPECT_TRUE(scene.log().Contains("written by a newer Drift"));
}

}  // namespace
}  // namespace drift
