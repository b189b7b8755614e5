/*
 * Checks that the console's operations reach the running game and that the state section reports
 * it. Commands go in as text through the fixture's Do, and the results are compared either with
 * the JSON that comes back or with the game's own objects, reached through their Instance
 * accessors and the scene. Each test starts a new game on a fresh folder with a fixed seed, so the
 * expected amounts include what a new player already owns.
 */
#include "console/GameBindings.h"

#include <gtest/gtest.h>

#include "console/HeadlessProgram.h"
#include "core/CurrencyController.h"
#include "field/AsteroidState.h"
#include "field/FieldMultipliers.h"
#include "field/GameManager.h"
#include "field/MiningStation.h"
#include "field/Outpost.h"
#include "support/TempDir.h"

namespace drift {
namespace {

using nlohmann::json;

class GameBindingsTest : public ::testing::Test {
protected:
    // A failed command is reported with its line and reply, but the test goes on. Not for blank or
    // comment lines: their reply is null, and value() throws on anything but an object.
    json Do(const std::string& line) {
        json reply = console->Handle(line);
        EXPECT_TRUE(reply.value("ok", false)) << line << ": " << reply.dump();
        return reply;
    }
    // Outposts go only on scanned rocks: scans the rock to the end (the longest first-ring scan is
    // 9 sweeps, 18.7 s).
    void Scan(int rock) {
        // The first command just starts the scan; game time has to run before it ends, and 20
        // seconds cover the longest one.
        Do("call GameManager.ScanAsteroid " + std::to_string(rock));
        Do("step 20");
    }

    test::TempDir folder;
    // Uses the folder's path, so it has to stay below that member.
    std::unique_ptr<HeadlessConsole> console =
        HeadlessProgram::MakeConsole(folder.path(), 12345, HeadlessProgram::ScenarioClockStart(), nullptr);
};

TEST_F(GameBindingsTest, RegistersEveryOperationTheConsoleOffers) {
    const char* names[] = {
        "CurrencyController.AddCurrency", "CurrencyController.GetCurrency", "CurrencyController.CurrencyToString",
        "CurrencyController.GetScientificFormat", "CurrencyController.FormatToString",
        "CurrencyController.WorkOutResetReward", "CurrencyController.EnsureGold", "Asteroid.GetEfficiencyManifest",
        "GameManager.BuildOutpost", "GameManager.ScanAsteroid", "GameManager.GetTotalGPS", "GameManager.OutpostCost",
        "GameManager.NextOutpostCost", "GameManager.GetGoldEarned", "GameManager.AddHoursOfGold",
        "GameManager.EnableBoost", "GameManager.DisableBoost", "GameManager.SetQuality", "MiningStation.SetTarget",
        "MiningStation.Tap", "ScannerSweep.Hurry", "ShipManager.Purchase", "ShipManager.UpgradeBy",
        "ShipManager.UpgradeTo", "ShipManager.GetMiningSpeed", "ShipManager.GetFlySpeed", "ShipManager.GetCapacity",
        "ShipManager.GetEfficiency", "ShipManager.GetCombatEffect", "ShipManager.GetBoundaries",
        "ShipManager.GetNextBoundary", "ShipManager.GetBoundaryPoint", "ShipManager.GetLevelUpCost",
        "ShipManager.GetCostToGetToLevel", "ShipManager.GetCostToPurchase", "ShipManager.GetCostForCount",
        "ShipManager.GetMaxPurchasable", "ShipManager.GetSalvage", "ShipManager.SetTarget", "ShipManager.SelectShip",
        "ShipManager.SelectNone", "Outpost.Upgrade", "Outpost.GetUpgradeCost", "Outpost.GetTotalGoldPerSecond",
        "SaveManager.Save"};
    // Has only asks whether the name is registered; what an operation does is checked in the tests
    // below.
    for (const char* name : names) EXPECT_TRUE(console->operations().Has(name)) << name;
}

TEST_F(GameBindingsTest, StateHasEverySectionWithItsFields) {
    // A new game's station (its heat cools while the scan below runs).
    EXPECT_EQ(Do("state")["station"], (json{{"target", -1}, {"heat", 0.01}}));
    // Gold for the outpost, which is built only after the scan has ended.
    Do("call CurrencyController.EnsureGold 1000");
    Scan(2);
    Do("call GameManager.BuildOutpost 2");
    const json state = Do("state");
    for (const char* key : {"gold", "gems", "goldEver", "goldThisRound", "gps", "incomeMultiplier"})
        EXPECT_TRUE(state[key].is_number()) << key;
    EXPECT_EQ(state["station"]["target"], -1);
    // Asserted before the elements are read, as are the outposts below: with a non-const state an
    // index past the end would be undefined, and on this const one it would be no better.
    ASSERT_EQ(state["asteroids"].size(), size_t(GameManager::Instance()->AsteroidCount()));
    const json& rock = state["asteroids"][2];
    EXPECT_EQ(rock["index"], 2);
    EXPECT_EQ(rock["state"], int(AsteroidState::OutpostBuilt));
    EXPECT_EQ(rock["yields"].size(), 5u);
    EXPECT_EQ(rock["position"].size(), 2u);
    EXPECT_TRUE(rock["name"].is_string() && rock["template"].is_number_integer());
    ASSERT_EQ(state["outposts"].size(), 1u);
    const json& outpost = state["outposts"][0];
    EXPECT_EQ(outpost["index"], 0);
    EXPECT_EQ(outpost["asteroid"], 2);
    EXPECT_EQ(outpost["level"], 0);
    // Twelve ship slots, each -1 while empty; the five augment slots use an empty text for the
    // same thing.
    EXPECT_EQ(outpost["ships"], json(std::vector<int>(12, -1)));
    EXPECT_EQ(outpost["augments"], json(std::vector<std::string>(5, "")));
    EXPECT_EQ(outpost["cargo"], json(std::vector<double>(5, 0.0)));
    EXPECT_EQ(outpost["capacity"], 50.0);  // the level-0 research hold
    // A ship that was never bought has level -1, not 0, which an owned one could have.
    EXPECT_EQ(state["ships"][1], (json{{"index", 1}, {"name", "Prospector"}, {"level", -1}, {"count", 0},
                                      {"purchased", 0}, {"combat", 2}}));
}

// The names must land on the game's own values, not merely be accepted.
// The stats at a chosen level: at the ship's own level they are its current stats, and a level
// boundary further on they are larger.
TEST_F(GameBindingsTest, StatsAtALevelMatchTheCurrentOnesAtTheShipsOwnLevel) {
    Do("call ShipManager.Purchase 0");
    // Read after the purchase, since a ship not yet bought stands at level -1.
    const int level = Do("state")["ships"][0]["level"];
    for (const char* stat : {"GetMiningSpeed", "GetFlySpeed", "GetCapacity"}) {
        SCOPED_TRACE(stat);
        // The operation's name is left open at the end: adding "AtLevel" to it gives the second
        // operation, which takes the level after the ship.
        const std::string op = std::string("call ShipManager.") + stat;
        const json now = Do(op + " 0")["result"];
        EXPECT_EQ(Do(op + "AtLevel 0 " + std::to_string(level))["result"], now);
        // 200 levels on is far enough to cross a boundary. The comparison also accepts an equal
        // value.
        EXPECT_GE(Do(op + "AtLevel 0 " + std::to_string(level + 200))["result"].get<double>(), now.get<double>());
        EXPECT_FALSE(console->Handle(op + "AtLevel 9 1")["ok"].get<bool>()) << "a ship the catalogue does not hold";
    }
}

TEST_F(GameBindingsTest, EnumerationNamesMeanTheGamesValues) {
    // Three spellings of a currency are tried: the exact name, a lower-case name and the number,
    // where 0 is gold.
    Do("call CurrencyController.AddCurrency 5 Diamonds false");
    Do("call CurrencyController.AddCurrency 7 toxins false");
    Do("call CurrencyController.AddCurrency 3 0 false");
    // Read from the game itself: a name mapped to the wrong currency would still get an "ok"
    // reply.
    const CurrencyController& ledger = *CurrencyController::Instance();
    EXPECT_EQ(ledger.totalDiamonds, 15);  // 10 for a new player
    EXPECT_EQ(ledger.totalToxins, 7);
    // A new player has 10 gold, and the 3 added by number make 13.
    EXPECT_EQ(ledger.totalGold, 13);
    EXPECT_EQ(Do("call CurrencyController.GetCurrency Diamonds")["result"], 15.0);

    Do("call GameManager.EnableBoost CargoSpeed 3");
    Do("call GameManager.EnableBoost MineSpeed 4");
    // A reference to the scene's own multipliers, so the checks after later commands see the new
    // values without fetching it again.
    const FieldMultipliers& m = FieldMultipliers::Of(console->scene());
    EXPECT_EQ(m.cargoShipSpeedMult, 3);
    EXPECT_EQ(m.globalMineSpeedMult, 4);
    Do("call GameManager.EnableBoost Tap 6");
    EXPECT_EQ(MiningStation::Instance()->multiplier, 6);
    // 2 is the number of CargoSpeed: its multiplier goes back to 1, the value that changes
    // nothing.
    Do("call GameManager.DisableBoost 2");
    EXPECT_EQ(m.cargoShipSpeedMult, 1);
}

TEST_F(GameBindingsTest, IndexedOperationsReachTheirOutpostAndSlot) {
    // Enough for both outposts, the upgrade and the ship.
    Do("call CurrencyController.EnsureGold 1000000");
    Scan(3);
    Scan(1);
    Do("call GameManager.BuildOutpost 3");
    Do("call GameManager.BuildOutpost 1");
    // Outposts are numbered from 0, so 1 is the second of the two. With two of them, an operation
    // that ignored its index would show up.
    Outpost* second = GameManager::Instance()->GetOutpost(1);
    ASSERT_NE(second, nullptr);
    Do("call Outpost.Upgrade 1");
    EXPECT_EQ(second->Level(), 1);
    EXPECT_EQ(Do("call Outpost.GetUpgradeCost 1")["result"], second->GetUpgradeCost());
    Do("call ShipManager.Purchase 0");
    // The order matters: SetTarget chooses outpost 1 and slot 7, and SelectShip then puts ship 0
    // there.
    Do("call ShipManager.SetTarget 1 7");
    Do("call ShipManager.SelectShip 0");
    EXPECT_EQ(second->GetShipAtIndex(7), 0);
    // The same slot of the other outpost stays empty, so the outpost's number was used as well as
    // the slot's.
    EXPECT_EQ(GameManager::Instance()->GetOutpost(0)->GetShipAtIndex(7), -1);
    // Twelve slots run from 0 to 11, so 12 is the first number refused. The message gives the
    // argument's place, name and range.
    EXPECT_EQ(console->Handle("call ShipManager.SetTarget 1 12")["error"],
              "call ShipManager.SetTarget: argument 2 (slot): must be from 0 to 11, got 12");
}

}  // namespace
}  // namespace drift
