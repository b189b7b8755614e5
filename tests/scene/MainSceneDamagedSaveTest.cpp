/*
 * Plays one mid-game save through many kinds of damage and compares what survives with a
 * prediction. MidGame produces the file, Play loads a file into a new scene and returns the
 * progress, the damage lines logged and the files left behind, and Read takes the progress
 * snapshot. The undamaged file is played first as the baseline; each case then damages a copy of
 * the file, changes a copy of the baseline by the expected cost, and compares. The file written at
 * the end of each damaged run is played again, and must load without damage lines and give the
 * same progress.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/CurrencyController.h"
#include "field/Asteroid.h"
#include "core/FieldText.h"
#include "field/GameManager.h"
#include "field/MiningStation.h"
#include "field/Outpost.h"
#include "fleet/ShipManager.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "scene/MainScene.h"

// The main scene over saves damaged at the record level: for each damage, what the player keeps.
namespace drift {
namespace {

constexpr const char* kFile = "Drift1/saveData.txt";
constexpr float kFrame = 1.0f / 60.0f;

// What a player would call their progress.
struct Progress {
    // The defaults mean nothing read yet; Read overwrites all three numbers.
    double gold = 0, gems = 0;
    int target = -1;
    std::vector<std::string> ships, asteroids, outposts;
    // Compares doubles exactly and lists in order, so a record that moved by one place counts as a
    // difference.
    bool operator==(const Progress&) const = default;
};

// gtest prints a Progress through this when a comparison fails, one record a line.
std::ostream& operator<<(std::ostream& out, const Progress& p) {
    out << "gold " << p.gold << ", gems " << p.gems << ", target " << p.target << "\n";
    for (const auto& s : p.ships) out << "  ship " << s << "\n";
    for (const auto& a : p.asteroids) out << "  asteroid " << a << "\n";
    for (const auto& o : p.outposts) out << "  outpost " << o << "\n";
    return out;
}

Progress Read(Scene& scene) {
    // The Instance() calls below have to answer for this scene, whichever one was active before.
    Scene::ActiveScope active(scene);
    Progress p;
    CurrencyController* ledger = CurrencyController::Instance();
    p.gold = ledger->CurrentGold();
    p.gems = ledger->CurrentDiamonds();
    ShipManager* ships = ShipManager::Instance();
    for (int i = 0; i < ships->TotalShips(); ++i) p.ships.push_back(ships->SaveShip(i));
    GameManager* game = GameManager::Instance();
    // Name, state and position identify a rock; the rest of its record is looks.
    for (int i = 0; i < game->AsteroidCount(); ++i) {
        const Asteroid* a = game->GetAsteroid(i);
        // Gives "name state x,y,z". The cases edit this text, so its layout matters: the state
        // stands between two spaces, and the position follows the last space.
        p.asteroids.push_back(a->AsteroidName() + " " + std::to_string(int(a->State())) + " " +
                              FieldText::Position(a->gameObject().WorldPosition()));
    }
    for (int i = 0; i < game->GetOutpostCount(); ++i) p.outposts.push_back(game->GetOutpost(i)->Save());
    p.target = MiningStation::Instance()->CurrentTarget();
    return p;
}

// Same tags, kinds and values, doubles bit for bit (a NaN equals itself).
bool SameBits(const SaveData& a, const SaveData& b) {
    // With equal sizes, finding each tag of a in b is enough; b cannot then hold a tag of its own.
    if (a.Values().size() != b.Values().size()) return false;
    for (const auto& [tag, value] : a.Values()) {
        const SaveValue* other = b.Find(tag);
        // Index tells which kind of value is held. Checking it first is what keeps
        // std::get<double> below from throwing.
        if (!other || other->index() != value.index()) return false;
        const double* d = std::get_if<double>(&value);
        // A plain == would call a NaN different from itself, failing the NaN case, and would take
        // 0.0 and -0.0 for the same.
        if (d ? std::bit_cast<uint64_t>(*d) != std::bit_cast<uint64_t>(std::get<double>(*other)) : !(value == *other))
            return false;
    }
    return true;
}

struct Loaded {
    Progress progress;
    size_t damageLines = 0;
    std::vector<SaveData> keptCopies;  // copies of the file kept before a save dropped what it skipped
    SaveData written;  // the file the game wrote at its quit
};

// A new main scene over the file: its first frames (the load, the station's move), its quit.
Loaded Play(const SaveData& file) {
    // The seed is fixed, so two runs differ only by the file they are given.
    Scene scene(7);
    // The file has to be in the store before the first step, which loads it.
    scene.services().memoryStore()->Files()[kFile] = file;
    BuildMainScene(scene);
    for (int i = 0; i < 90; ++i) scene.Step(kFrame);
    Loaded out;
    // Progress and log are taken before the quit, the files after it, since quitting is what
    // writes the save.
    out.progress = Read(scene);
    out.damageLines = scene.log().Count("Damaged save");
    EXPECT_FALSE(scene.log().Contains("Exception caught whilst loading")) << "a participant lost its whole load";
    scene.Quit();
    // The comparison with position 0 makes rfind a starts-with test on the file's name.
    for (const auto& [name, data] : scene.services().memoryStore()->Files())
        if (name.rfind(std::string(kFile) + ".kept", 0) == 0) out.keptCopies.push_back(data);
    out.written = scene.services().memoryStore()->Files().at(kFile);
    return out;
}

// A game some minutes in: three outposts with ships in their slots, two ship types bought and
// levelled, gems, the station parked.
SaveData MidGame() {
    Scene scene(7);
    BuildMainScene(scene);
    scene.Step(kFrame);
    GameManager& game = *GameManager::Instance();
    CurrencyController& ledger = *CurrencyController::Instance();
    ShipManager& ships = *ShipManager::Instance();
    // Enough gold for every purchase below, with over 1e8 left, which the test asserts.
    ledger.EnsureGold(1e9);
    ledger.AddGems(15);
    for (int a = 0; a < 3; ++a) {
        game.GetAsteroid(a)->SetState(AsteroidState::Scanned);
        game.BuildOutpost(a);
    }
    ships.UpgradeBy(1, 1);
    for (int i = 0; i < 4; ++i) ships.Purchase(0);
    for (int i = 0; i < 2; ++i) ships.Purchase(1);
    ships.UpgradeBy(0, 20);
    // SetTarget names the outpost and slot that the next SelectShip fills, so the two calls go in
    // pairs. Outposts 0 and 1 get ship type 0 and outpost 2 gets type 1; with the extra slot
    // further down, three of the four type 0 ships and one of the two type 1 ships are placed.
    for (int o = 0; o < 3; ++o) {
        ships.SetTarget(game.GetOutpost(o), 0);
        ships.SelectShip(o == 2 ? 1 : 0);
    }
    // The two upgrades set up the level case, which looks for "^2^" in this outpost's record.
    game.GetOutpost(1)->Upgrade();
    game.GetOutpost(1)->Upgrade();
    ships.SetTarget(game.GetOutpost(1), 2);
    ships.SelectShip(0);
    // Rock 2 lies after rock 1, so the case that loses rock 1 can show the target moving to 1.
    MiningStation::Instance()->SetTarget(2);
    for (int i = 0; i < 90; ++i) scene.Step(kFrame);
    scene.Quit();
    return scene.services().memoryStore()->Files().at(kFile);
}

// Changes the first match only. Text that is not found fails the test, so a case cannot pass
// because its damage changed nothing.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from << " in " << text;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> ListOf(const SaveData& file, const char* tag) { return FieldText::Split(file.GetText(tag), '|'); }

// Undoes ListOf: the records "a" and "b" become "a|b", with no separator at either end.
std::string JoinList(const std::vector<std::string>& records) {
    std::string out;
    for (size_t i = 0; i < records.size(); ++i) out += (i ? "|" : "") + records[i];
    return out;
}

TEST(MainSceneDamagedSave, EachDamagedRecordCostsOnlyItself) {
    const SaveData midGame = MidGame();
    // The baseline goes through the same Play as the cases, so whatever the 90 frames add is on
    // both sides of the comparison.
    const Loaded clean = Play(midGame);
    const Progress& base = clean.progress;
    ASSERT_EQ(clean.damageLines, 0u);
    ASSERT_EQ(base.outposts.size(), 3u);
    ASSERT_GE(base.asteroids.size(), 4u);
    ASSERT_EQ(base.target, 2);
    ASSERT_GT(base.gold, 1e8);
    // MidGame adds 15; the other 10 come from the game itself.
    ASSERT_EQ(base.gems, 25);

    const std::vector<std::string> rocks = ListOf(midGame, "w0asteroids");
    const std::vector<std::string> posts = ListOf(midGame, "w0outposts");

    struct Case {
        const char* name;
        std::function<void(SaveData&)> damage;
        std::function<void(Progress&)> kept;  // the baseline, changed by what this damage costs
        // Whether the damage must be logged and a copy of the file kept. A number stored as
        // another numeric kind, such as 3.0 for the resets, is taken over silently.
        bool reported;
    };
    const std::vector<Case> cases = {
        {"gold stored as text", [](SaveData& d) { d.Set("gold", std::string("123")); },
         [](Progress& p) { p.gold = 0; }, true},
        {"gold stored as a whole number", [](SaveData& d) { d.Set("gold", int32_t(4321)); },
         [](Progress& p) { p.gold = 4321; }, false},
        {"gems NaN", [](SaveData& d) { d.Set("diamonds", std::numeric_limits<double>::quiet_NaN()); },
         [](Progress& p) { p.gems = 0; }, true},
        {"gems negative", [](SaveData& d) { d.Set("diamonds", -40.0); }, [](Progress& p) { p.gems = 0; }, true},
        {"resets stored as a double", [](SaveData& d) { d.Set("timesReset", 3.0); }, [](Progress&) {}, false},
        {"quality stored as text", [](SaveData& d) { d.Set("quality", std::string("high")); }, [](Progress&) {}, true},
        {"target stored as a double", [](SaveData& d) { d.Set("w0mineTarget", 2.0); }, [](Progress&) {}, false},
        {"ship record of two fields", [](SaveData& d) { d.Set("w0s1", std::string("2, 0")); },
         [](Progress& p) { p.ships[1] = "0, -1, 0"; }, true},
        {"ship record of another kind", [](SaveData& d) { d.Set("w0s1", int32_t(7)); },
         [](Progress& p) { p.ships[1] = "0, -1, 0"; }, true},
        {"ship counts past any price",
         [](SaveData& d) { d.Set("w0s1", std::string("2147483647, 2147483647, 2147483647")); },
         [](Progress& p) { p.ships[1] = "CLAMPED"; }, true},
        {"outpost on an asteroid past the field",
         [&](SaveData& d) {
             std::vector<std::string> o = posts;
             // The record starts with its asteroid's index, up to the first '^'. Only that index
             // is changed, so the rest stays well formed.
             o[1] = "999" + o[1].substr(o[1].find('^'));
             d.Set("w0outposts", JoinList(o));
         },
         [](Progress& p) {
             // The whole outpost is dropped, and its rock falls back from state 3 to state 2.
             p.outposts.erase(p.outposts.begin() + 1);
             p.asteroids[1] = Replace(p.asteroids[1], " 3 ", " 2 ");  // scanned, to be built on again
         },
         true},
        {"outpost slot holding a ship past the catalogue",
         [&](SaveData& d) {
             std::vector<std::string> o = posts;
             // The first "^0," is the type 0 ship placed in slot 0. The case expects that slot to
             // become -1 while the outpost keeps everything else.
             o[0] = Replace(o[0], "^0,", "^42,");
             d.Set("w0outposts", JoinList(o));
         },
         [](Progress& p) { p.outposts[0] = Replace(p.outposts[0], "^0,", "^-1,"); }, true},
        {"outpost level past the last",
         [&](SaveData& d) {
             std::vector<std::string> o = posts;
             o[1] = Replace(o[1], "^2^", "^2147483647^");
             d.Set("w0outposts", JoinList(o));
         },
         [](Progress& p) { p.outposts[1] = Replace(p.outposts[1], "^2^", "^11^"); }, true},
        {"asteroid record cut short",
         [&](SaveData& d) {
             std::vector<std::string> a = rocks;
             // The inner find gives the first '#', the outer one the second, so "a#b#c#d" would be
             // cut to "a#b".
             a[1] = a[1].substr(0, a[1].find('#', a[1].find('#') + 1));
             d.Set("w0asteroids", JoinList(a));
         },
         [](Progress& p) {
             // Asteroid 1 and the outpost on it are gone; the others keep their outposts and the
             // station its rock, each now one place earlier in the list.
             p.asteroids.erase(p.asteroids.begin() + 1);
             p.outposts.erase(p.outposts.begin() + 1);
             // After the erase, place 1 holds the former outpost 2, whose record starts with its
             // rock's index: "2^..." becomes "1^...".
             p.outposts[1] = "1" + p.outposts[1].substr(1);
             p.target = 1;
         },
         true},
        {"asteroid of a template content no longer has",
         [&](SaveData& d) {
             std::vector<std::string> a = rocks;
             std::vector<std::string> f = FieldText::Split(a[0], '#');
             // The template index is replaced in a record that is otherwise whole. Name, state and
             // position must survive, so the expected progress is the baseline itself.
             f[7] = "99";
             std::string joined;
             for (size_t i = 0; i < f.size(); ++i) joined += (i ? "#" : "") + f[i];
             a[0] = joined;
             d.Set("w0asteroids", JoinList(a));
         },
         [](Progress&) {}, true},
        {"asteroid at a NaN position",
         [&](SaveData& d) {
             std::vector<std::string> a = rocks;
             // Only x and y are NaN, yet the expected position is 0,0,0: one bad coordinate resets
             // all of them, while name and state stay.
             a[3] = "nan,nan,0" + a[3].substr(a[3].find('#'));
             d.Set("w0asteroids", JoinList(a));
         },
         [](Progress& p) { p.asteroids[3] = p.asteroids[3].substr(0, p.asteroids[3].rfind(' ')) + " 0,0,0"; }, true},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData damaged = midGame;
        c.damage(damaged);
        const Loaded got = Play(damaged);
        Progress expected = base;
        c.kept(expected);
        // The exact clamped counts depend on the prices, so this record is only checked to have
        // changed. Copying it into the expectation lets the comparison below still cover
        // everything else.
        if (!expected.ships.empty() && expected.ships[1] == "CLAMPED") {
            // Clamped to the most the prices allow: well past anything bought in play, below 2^31.
            EXPECT_NE(got.progress.ships[1], "2147483647, 2147483647, 2147483647");
            expected.ships[1] = got.progress.ships[1];
        }
        EXPECT_EQ(got.progress, expected);
        EXPECT_EQ(got.damageLines > 0, c.reported) << got.damageLines << " damage lines";
        // A damaged file is kept as it was, before the first save writes the mended game over it.
        ASSERT_EQ(got.keptCopies.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            // The copy must hold the damaged values themselves, down to the bits of a NaN, and not
            // the mended ones.
            EXPECT_TRUE(SameBits(got.keptCopies[0], damaged));
        }
        // What this run kept is what it wrote: the next start finds nothing damaged and the same game.
        const Loaded again = Play(got.written);
        EXPECT_EQ(again.damageLines, 0u);
        EXPECT_EQ(again.progress, got.progress);
    }
}

}  // namespace
}  // namespace drift
