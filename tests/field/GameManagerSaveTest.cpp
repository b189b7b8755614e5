#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FieldText.h"
#include "core/SaveManager.h"
#include "field/GameManagerFixture.h"
#include "field/MiningShip.h"
#include "panels/ScanResults.h"
#include "platform/services/Services.h"

namespace drift::test {
namespace {

constexpr float kFrame = GameManagerFixture::kFrame;
constexpr const char* kFile = "Drift1/saveData.txt";

// A field whose save manager loads the given file (or starts a new game without one) at the first
// frame, and writes it when the scene quits.
struct SavedField : GameManagerFixture {
    SaveManager* saves = nullptr;

    explicit SavedField(const SaveData* file = nullptr) {
        if (file) scene.services().memoryStore()->Files()[kFile] = *file;
        saves = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
        scene.Step(kFrame);
    }
    SaveData Quit() {
        scene.Quit();
        return scene.services().memoryStore()->Files().at(kFile);
    }
    std::vector<std::string> AsteroidRecords() const {
        std::vector<std::string> out;
        for (Asteroid* a : gm->asteroids) out.push_back(a->Save());
        return out;
    }
};

SaveData WorldFile(const std::string& asteroids, const std::string& outposts = "") {
    SaveData data;
    data.Set("w0asteroids", asteroids);
    if (!outposts.empty()) data.Set("w0outposts", outposts);
    return data;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "|" : "") + parts[i];
    return out;
}

TEST(GameManagerSave, NewGameSetsUpTheFirstRingWithNewSensorsAndFullQuality) {
    SavedField f;
    EXPECT_EQ(f.gm->AsteroidCount(), 5);
    EXPECT_FALSE(f.gm->useOldSensorTiers);
    EXPECT_EQ(f.gm->Settings().quality, 2);
    EXPECT_EQ(f.scene.time().targetFrameRate, 60);
    const SaveData file = f.Quit();
    EXPECT_FALSE(file.HasTag("w0outposts"));
    EXPECT_EQ(FieldText::Split(file.GetText("w0asteroids"), '|').size(), 5u);
    EXPECT_FALSE(file.GetBool("useOldSensors"));
    EXPECT_EQ(file.GetInt("w0mineTarget"), -1);
    EXPECT_EQ(file.GetInt("quality"), 2);
    EXPECT_FALSE(file.GetBool("devMode"));

    SavedField again(&file);  // a field without outposts restores none
    EXPECT_EQ(again.gm->GetOutpostCount(), 0);
    EXPECT_EQ(again.gm->AsteroidCount(), 5);
}

// Save, quit, start again: the same field, with an interrupted scan finished and the outpost, its
// ships, the station's target and the settings restored.
TEST(GameManagerSave, WorldRoundTripsThroughTheSaveFile) {
    SaveData file;
    std::vector<std::string> before;
    std::string outpostBefore;
    {
        SavedField f;
        f.gm->GetAsteroid(0)->SetState(AsteroidState::Scanned);
        f.gm->GetAsteroid(3)->SetState(AsteroidState::Scanning);
        f.SetGold(100);
        f.gm->BuildOutpost(0);
        f.catalogue->shipTemplates[0].currentCount = 1;
        f.gm->GetOutpost(0)->SetShip(2, 0);
        f.gm->GetOutpost(0)->SetUpgradeLevel(3);
        f.station->SetTarget(0);
        f.RunUntil([&] { return !f.station->moving; });
        f.gm->SetQuality(1);
        f.gm->Settings().devMode = true;
        before = f.AsteroidRecords();
        outpostBefore = f.gm->GetOutpost(0)->Save();
        file = f.Quit();
    }
    EXPECT_EQ(file.GetText("w0outposts"), outpostBefore);
    EXPECT_EQ(outpostBefore, "0^3^Outpost #1^-1,-1,0,-1,-1,-1,-1,-1,-1,-1,-1,-1^####");

    SavedField g(&file);
    ASSERT_EQ(g.gm->AsteroidCount(), 5);
    std::vector<std::string> after = g.AsteroidRecords();
    EXPECT_EQ(g.gm->GetAsteroid(3)->State(), AsteroidState::Scanned);  // a scan is not resumed
    before[3] = FieldText::Split(before[3], '#')[0];
    after[3] = FieldText::Split(after[3], '#')[0];
    EXPECT_EQ(after, before);
    EXPECT_EQ(g.gm->GetAsteroid(0)->State(), AsteroidState::OutpostBuilt);
    ASSERT_EQ(g.gm->GetOutpostCount(), 1);
    Outpost* outpost = g.gm->GetOutpost(0);
    EXPECT_EQ(outpost->Save(), outpostBefore);
    EXPECT_EQ(outpost->asteroid, g.gm->GetAsteroid(0));
    // The same hold as a newly built outpost's; research resizes both when it loads.
    EXPECT_DOUBLE_EQ(outpost->cargo.maxCapacity, g.gm->cargoCapacity);
    EXPECT_EQ(outpost->ships[2]->index, 0);
    EXPECT_EQ(g.scene.Find("Markers/OutpostMarker0")->WorldPosition(), outpost->gameObject().WorldPosition());
    g.RunUntil([&] { return !g.station->moving; });
    EXPECT_EQ(g.station->CurrentTarget(), 0);
    EXPECT_EQ(g.gm->Settings().quality, 1);
    EXPECT_EQ(g.scene.time().targetFrameRate, 45);
    EXPECT_TRUE(g.gm->Settings().devMode);
    EXPECT_FALSE(g.gm->useOldSensorTiers);
}

TEST(GameManagerSave, OldSavesKeepTheOldSensorTiersAndAnEmptyFieldStaysEmpty) {
    SaveData file;
    file.Set("quality", int32_t(0));
    SavedField f(&file);
    EXPECT_TRUE(f.gm->useOldSensorTiers);
    EXPECT_EQ(f.gm->AsteroidCount(), 0);  // no first-ring set-up for a loaded world
    EXPECT_EQ(f.gm->Settings().quality, 0);
    EXPECT_EQ(f.station->CurrentTarget(), -1);
}

TEST(GameManagerSave, FourFieldRecordLoadsWithFreshNameRotationAndScale) {
    const SaveData file = WorldFile("3,-4,0#0.5,0.5,0,0,0#1#1");
    SavedField f(&file);
    ASSERT_EQ(f.gm->AsteroidCount(), 1);
    Asteroid* a = f.gm->GetAsteroid(0);
    EXPECT_EQ(a->gameObject().WorldPosition(), (Vec3{3, -4, 0}));
    EXPECT_EQ(a->State(), AsteroidState::Scanned);
    EXPECT_EQ(a->AsteroidName().size(), 7u);
    EXPECT_GE(a->ScaleFactor(), 1.375f);
    EXPECT_LE(a->ScaleFactor(), 1.625f);
    EXPECT_GE(a->templateIndex, 0);
    EXPECT_LT(a->templateIndex, 2);
    EXPECT_EQ(f.panels->asteroidMenus.size(), 1u);
    EXPECT_EQ(f.panels->asteroidMenus[0]->tierProbabilities[1].label->text, "50% UNCOMMON");
}

// A damaged world record costs that record only: it is logged by its place in the list, the rest of
// the field loads, the tags after the lists (quality) are still read, no half-made object is left
// behind, and the field plays on.
TEST(GameManagerSave, DamagedWorldRecordsAreSkippedAndTheRestOfTheFieldLoads) {
    const std::string rock = GameManagerFixture::Record({4, -2, 0}, "1,0,0,0,0", 3);
    const std::string scanned = GameManagerFixture::Record({-5, 3, 0}, "1,0,0,0,0", 2);
    const std::string slots = "^0^Outpost #1^0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####";
    struct Case {
        const char* name;
        SaveData file;
        const char* logged;
        int asteroids, outposts;
    };
    std::vector<Case> cases;
    cases.push_back({"outpost on an asteroid past the field", WorldFile(Join({rock, rock}), Join({"0" + slots, "9" + slots})),
                     "Outpost record 1 stands on asteroid 9, but the field holds 2 asteroids", 2, 1});
    cases.push_back({"outpost on asteroid -1", WorldFile(Join({scanned, rock}), Join({"-1" + slots, "1" + slots})),
                     "Outpost record 0 stands on asteroid -1, but the field holds 2 asteroids", 2, 1});
    cases.push_back({"unreadable asteroid index", WorldFile(Join({rock, rock}), Join({"x" + slots, "1" + slots})),
                     "Outpost record 0 has no readable asteroid index", 2, 1});
    cases.push_back({"outpost of three fields", WorldFile(Join({rock, rock}), Join({"0^0^Outpost #1", "1" + slots})),
                     "Outpost record 0 has 3 fields", 2, 1});
    cases.push_back({"unreadable outpost level", WorldFile(Join({rock, rock}), Join({"0^high^A^-1^####", "1" + slots})),
                     "Outpost record 0: level \"high\" is not a number; read as 0", 2, 2});
    cases.push_back({"asteroid of three fields", WorldFile(Join({rock, "1,1,0#1,0,0,0,0#0", rock})),
                     "Asteroid record 1 has 3 fields", 2, 0});
    cases.push_back({"world list of another kind", [] {
                         SaveData d;
                         d.Set("w0asteroids", int32_t(5));
                         return d;
                     }(),
                     "\"w0asteroids\"", 0, 0});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.file.Set("quality", int32_t(1));
        SavedField f(&c.file);
        EXPECT_TRUE(f.scene.log().Contains(c.logged)) << c.logged;
        EXPECT_FALSE(f.scene.log().Contains("Exception caught whilst loading: GameManager"));
        EXPECT_EQ(f.gm->AsteroidCount(), c.asteroids);
        EXPECT_EQ(int(f.panels->asteroidMenus.size()), c.asteroids);
        EXPECT_EQ(f.gm->asteroidParent->childCount(), c.asteroids);
        EXPECT_EQ(f.gm->GetOutpostCount(), c.outposts);
        int built = 0;
        for (int i = 0; i < f.gm->AsteroidCount(); ++i) {
            Asteroid* a = f.gm->GetAsteroid(i);
            if (a->State() != AsteroidState::OutpostBuilt) continue;
            ++built;
            EXPECT_NE(f.gm->GetOutpostFromAsteroid(i), nullptr) << "asteroid " << i << " says it has an outpost";
        }
        EXPECT_EQ(built, c.outposts);
        for (int i = 0; i < f.gm->GetOutpostCount(); ++i) EXPECT_EQ(f.gm->GetOutpost(i)->index, i);
        EXPECT_EQ(f.gm->Settings().quality, 1) << "the load went on past the damaged record";
        f.scene.Advance(1);  // the field keeps running
    }
}

// Records that can be mended keep their place: a rock template content no longer has is drawn with
// the first template, a ship the catalogue does not hold leaves its slot empty, more than 12 slot
// values keep the first 12, and levels, positions and yields come back to what the game can reach.
TEST(GameManagerSave, MendableRecordsKeepTheirPlaceWithWhatTheGameCanReach) {
    const std::string rock = GameManagerFixture::Record({4, -2, 0}, "1,0,0,0,0", 3);
    const std::string bad =
        "nan,inf,0#nan,-2,0.5,7,0#0#2#0#N11AA1A#0#7#nan";  // unknown template 7, NaN scale, bad yields
    SaveData file = WorldFile(Join({rock, rock, bad, rock}),
                              Join({"0^2147483647^A^5,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####",
                                    "1^-3^B^0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,0^####",
                                    "3^4^C^-7,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####"}));
    file.Set("quality", int32_t(1));
    SavedField f(&file);
    ASSERT_EQ(f.gm->AsteroidCount(), 4);
    Asteroid* mended = f.gm->GetAsteroid(2);
    EXPECT_EQ(mended->templateIndex, 0);
    EXPECT_EQ(mended->gameObject().WorldPosition(), (Vec3{0, 0, 0}));
    const Asteroid::Shares yields = mended->resourceYields;
    EXPECT_EQ(yields[0], 0);
    EXPECT_EQ(yields[1], 0);
    EXPECT_EQ(yields[2], 0.5);
    EXPECT_EQ(yields[3], 1);
    EXPECT_GE(mended->ScaleFactor(), 1.375f);
    EXPECT_LE(mended->ScaleFactor(), 1.625f);
    EXPECT_EQ(mended->AsteroidName(), "N11AA1A");
    EXPECT_TRUE(f.scene.log().Contains("Asteroid record 2 names template 7"));
    ASSERT_EQ(f.gm->GetOutpostCount(), 3);
    Outpost* a = f.gm->GetOutpost(0);
    EXPECT_EQ(a->currentLevel, Outpost::maxLevel);
    EXPECT_EQ(a->GetShipAtIndex(0), -1);  // ship 5 is not in the catalogue
    EXPECT_EQ(a->GetShipAtIndex(1), 0);
    Outpost* b = f.gm->GetOutpost(1);
    EXPECT_EQ(b->currentLevel, 0);
    EXPECT_EQ(b->GetShipAtIndex(0), 0);
    EXPECT_EQ(f.gm->GetOutpost(2)->GetShipAtIndex(0), -1);
    EXPECT_TRUE(f.scene.log().Contains("Outpost record 0"));
    EXPECT_TRUE(f.scene.log().Contains("Outpost record 1"));
    EXPECT_TRUE(f.scene.log().Contains("Outpost record 2"));
    EXPECT_EQ(f.gm->Settings().quality, 1);
    // The next upgrade costs what it does at level 11, not 100 gold for a level that wrapped around.
    EXPECT_EQ(a->GetUpgradeCost(), 100 * 4096);
}

// A skipped asteroid does not move the others: outposts and the station's target still point at
// the asteroid they were saved on, and an outpost on the skipped one goes with it.
TEST(GameManagerSave, OutpostsAndTheTargetFollowTheirAsteroidPastASkippedOne) {
    const std::string rock = GameManagerFixture::Record({4, -2, 0}, "1,0,0,0,0", 3);
    const std::string other = GameManagerFixture::Record({-6, 5, 0}, "0,1,0,0,0", 3);
    SaveData file = WorldFile(Join({rock, "bad#record", rock, other}),
                              Join({"1^0^On the bad one^-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####",
                                    "3^2^On the other^0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####"}));
    file.Set("w0mineTarget", int32_t(3));
    SavedField f(&file);
    ASSERT_EQ(f.gm->AsteroidCount(), 3);
    ASSERT_EQ(f.gm->GetOutpostCount(), 1);
    Outpost* o = f.gm->GetOutpost(0);
    EXPECT_EQ(o->OutpostName(), "On the other");
    EXPECT_EQ(o->asteroid, f.gm->GetAsteroid(2));
    EXPECT_EQ(o->AsteroidIndex(), 2);
    EXPECT_EQ(o->index, 0);
    EXPECT_EQ(f.gm->GetAsteroid(2)->Index(), 2);
    EXPECT_EQ(f.gm->GetAsteroid(2)->gameObject().WorldPosition(), (Vec3{-6, 5, 0}));
    f.RunUntil([&] { return !f.station->moving; });
    EXPECT_EQ(f.station->CurrentTarget(), 2);
    const SaveData saved = f.Quit();
    EXPECT_EQ(saved.GetText("w0outposts"), "2^2^On the other^0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####");
    EXPECT_EQ(saved.GetInt("w0mineTarget"), 2);
}

// The settings and the station's target are kept to what the game can hold: a quality the slider
// does not have, a target the field does not hold.
TEST(GameManagerSave, SettingsAndTargetOutOfRangeAreReportedAndReset) {
    const std::string rock = GameManagerFixture::Record({4, -2, 0}, "1,0,0,0,0", 2);
    struct Case {
        SaveValue quality, target;
        int loadedQuality, loadedTarget;
        std::vector<std::string> damaged;
    };
    const Case cases[] = {
        {int32_t(7), int32_t(99), 2, -1, {"quality", "w0mineTarget"}},
        {int32_t(-1), int32_t(-5), 2, -1, {"quality", "w0mineTarget"}},
        {1.0, 1.0, 1, 1, {}},
        {int32_t(0), int32_t(-1), 0, -1, {}},
    };
    for (const Case& c : cases) {
        SaveData file = WorldFile(Join({rock, rock}));
        file.Set("quality", c.quality);
        file.Set("w0mineTarget", c.target);
        GameManagerFixture f;
        SaveDamageReport damage;
        f.gm->Load(SaveDataWrapper(file, &damage));
        f.RunUntil([&] { return !f.station->moving; });
        EXPECT_EQ(f.gm->Settings().quality, c.loadedQuality);
        EXPECT_EQ(f.station->CurrentTarget(), c.loadedTarget);
        std::vector<std::string> tags;
        for (const SaveDamage& d : damage.Entries()) tags.push_back(d.tag);
        EXPECT_EQ(tags, c.damaged);
    }
}

// Every record skipped or mended is one entry of the load's damage list, under its list's tag.
TEST(GameManagerSave, SkippedAndMendedRecordsAreEntriesOfTheDamageList) {
    const std::string rock = GameManagerFixture::Record({4, -2, 0}, "1,0,0,0,0", 3);
    GameManagerFixture f;
    SaveData file = WorldFile(Join({rock, "cut#short", rock}),
                              Join({"0^0^A^-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####",
                                    "1^0^B^-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####",
                                    "2^99^C^-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####"}));
    SaveDamageReport damage;
    f.gm->Load(SaveDataWrapper(file, &damage));
    std::vector<std::string> tags;
    for (const SaveDamage& d : damage.Entries()) tags.push_back(d.tag);
    EXPECT_EQ(tags, (std::vector<std::string>{"w0asteroids", "w0outposts", "w0outposts"}));
    EXPECT_NE(damage.Entries()[0].what.find("Asteroid record 1 has 2 fields"), std::string::npos);
    EXPECT_NE(damage.Entries()[1].what.find("whose record was skipped"), std::string::npos);
    EXPECT_EQ(damage.Entries()[2].what.rfind("Outpost record 2: level 99", 0), 0u) << damage.Entries()[2].what;
    EXPECT_EQ(f.gm->GetOutpostCount(), 2);

    // A clean world reports nothing.
    GameManagerFixture g;
    SaveDamageReport none;
    const std::string scanned = GameManagerFixture::Record({-4, 2, 0}, "1,0,0,0,0", 2);
    g.gm->Load(SaveDataWrapper(WorldFile(Join({scanned, rock}), "1^0^B^-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####"), &none));
    EXPECT_TRUE(none.Empty());
}

// After a load that met a damaged record, what the player does is saved: a new outpost reaches the file.
TEST(GameManagerSave, ProgressAfterADamagedRecordIsSaved) {
    const std::string rock = GameManagerFixture::Record({4, -2, 0}, "1,0,0,0,0", 2);
    SaveData file = WorldFile(Join({rock, rock}), "9^0^Lost^-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####");
    SavedField f(&file);
    f.SetGold(100);
    f.gm->BuildOutpost(1);
    ASSERT_EQ(f.gm->GetOutpostCount(), 1);
    const SaveData saved = f.Quit();
    EXPECT_EQ(saved.GetText("w0outposts"), "1^0^Outpost #1^-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1^####");
}

}  // namespace
}  // namespace drift::test
