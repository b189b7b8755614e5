/*
 * Drives the EventController operations through console command lines and checks their replies and
 * the "expeditions" section of the state. Each test gets its own console on a fresh folder with a
 * fixed seed and clock start. Commands go through Do when they must succeed and through ErrorOf
 * when they must be refused.
 */
#include "console/ExpeditionBindings.h"

#include <gtest/gtest.h>

#include "console/HeadlessProgram.h"
#include "support/TempDir.h"

namespace drift {
namespace {

using nlohmann::json;

class ExpeditionBindingsTest : public ::testing::Test {
protected:
    // The default of false makes a reply without "ok" count as a failure. The reply is returned
    // either way, so a test goes on after a failed command.
    json Do(const std::string& line) {
        json reply = console->Handle(line);
        EXPECT_TRUE(reply.value("ok", false)) << line << ": " << reply.dump();
        return reply;
    }
    // Here the default is true, so a reply without "ok" fails as well: a refusal has to say so.
    std::string ErrorOf(const std::string& line) {
        json reply = console->Handle(line);
        EXPECT_FALSE(reply.value("ok", true)) << line << ": " << reply.dump();
        return reply.value("error", std::string());
    }

    // Declared before the console, which is built on its path and is destroyed before it.
    test::TempDir folder;
    std::unique_ptr<HeadlessConsole> console =
        HeadlessProgram::MakeConsole(folder.path(), 12345, HeadlessProgram::ScenarioClockStart(), nullptr);
};

TEST_F(ExpeditionBindingsTest, RegistersTheEnginesOperations) {
    const char* names[] = {"StartRandomEvent", "GetEntryStage", "CheckReadyToDeploy", "SetupStage", "RandomiseSelection",
                           "SelectOption", "Close", "SelectShip", "SelectShipForSlot", "RebuildShipSelection", "Deploy",
                           "Retreat", "GetShipsDeployed", "SetupButtonsForDeployment", "GetMaxDeployable",
                           "AttemptChallenge", "CalculateCurrentProbability", "GetProbability", "ShownPercent",
                           "EnableGraphics", "DisableGraphics", "GetGraphics", "RebuildLayout", "Seed", "Calculate",
                           "CalculateSalvage", "BuildLostShips"};
    for (const char* name : names) EXPECT_TRUE(console->operations().Has(std::string("EventController.") + name)) << name;
}

TEST_F(ExpeditionBindingsTest, ProbabilityTakesDiceAsAListAndRefusesBadOnes) {
    // Two dice of two sides total 2, 3, 3 or 4, so 3 or more comes up in 3 cases of 4: 75.
    EXPECT_EQ(Do("call EventController.GetProbability 2,2 3")["result"], 75.0);
    // A six-sided die shows 6 in one case of 6, 16.67 percent, which is shown as the whole number
    // 17.
    EXPECT_EQ(Do("call EventController.ShownPercent 6 6")["result"], 17);
    EXPECT_NE(ErrorOf("call EventController.GetProbability 2,x 3").find("\"x\" is not a die"), std::string::npos);
    EXPECT_NE(ErrorOf("call EventController.GetProbability 0 3").find("\"0\" is not a die"), std::string::npos);
    EXPECT_NE(ErrorOf("call EventController.GetProbability 1,1,1,1,1,1 3").find("at most 5 dice"), std::string::npos);
    // The gap between the commas is an empty entry and is refused, not skipped.
    EXPECT_NE(ErrorOf("call EventController.GetProbability 2,,2 3").find("is not a die"), std::string::npos);
    EXPECT_EQ(Do("call EventController.CalculateSalvage 9:1")["result"], 0.0);  // past the catalogue: nothing
    EXPECT_NE(ErrorOf("call EventController.CalculateSalvage 3").find("is not SHIP:COUNT"), std::string::npos);
    EXPECT_NE(ErrorOf("call EventController.CalculateSalvage 3:-1").find("is not SHIP:COUNT"), std::string::npos);
}

TEST_F(ExpeditionBindingsTest, TheSectionFollowsAStoryToItsChallenge) {
    Do("call EventController.StartRandomEvent");
    // A reply is a copy of the state at that moment, so it is asked for again after the stage
    // changes below.
    json state = Do("state")["expeditions"];
    EXPECT_EQ(state["running"], true);
    ASSERT_TRUE(state["stage"].is_object());
    EXPECT_EQ(state["stage"]["type"], "Default");
    EXPECT_FALSE(state["stage"]["options"].empty());
    EXPECT_EQ(state["entry"], state["stage"]["id"]);
    Do("call EventController.SetupStage pirate_skirmish");
    state = Do("state")["expeditions"];
    // Five deployment slots, each -1 while no ship is in it.
    EXPECT_EQ(state["challenge"]["slots"], json::array({-1, -1, -1, -1, -1}));
    EXPECT_EQ(state["challenge"]["text"], "SELECT SHIPS TO DEPLOY");
    EXPECT_NE(ErrorOf("call EventController.SetupStage nowhere").find("no stage \"nowhere\""), std::string::npos);
    EXPECT_NE(ErrorOf("call EventController.Seed -1").find("a seed from 0 up"), std::string::npos);
}

}  // namespace
}  // namespace drift
