/*
 * Runs the story reader on JSON text: one good story whose fields are checked after reading, and a
 * table of copies broken in one place each, whose errors must name the file, the JSON path and the
 * problem. Replace makes each broken copy, and ErrorOf turns the thrown ContentError into text to
 * compare. The last test puts a broken story into a copy of the data folder and expects the loader
 * of the scene content to refuse it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "expeditions/EventStory.h"
#include "platform/content/ContentReader.h"
#include "scene/SceneContent.h"
#include "support/TempDir.h"

namespace drift {
namespace {

// A story of a start, a challenge and its three ends; each case breaks one thing.
const char* const kGood = R"({"stages": [
  {"stageID": "start", "stageType": "Default", "isStartStage": true, "titleText": "T", "bodyText": "B",
   "eventOptions": [{"optionName": "GO", "stageIDs": ["fight"]}]},
  {"stageID": "fight", "stageType": "Challenge", "challengeRating": 2, "winStage": "won", "loseStage": "lost", "exitStage": "left"},
  {"stageID": "won", "stageType": "Win", "eventRewards": [
     {"rewardType": "Gold", "count": 30},
     {"rewardType": "Augments", "count": 1, "tier": "Epic", "augmentEffect": "FlySpeed", "randomiseAugmentEffect": true}]},
  {"stageID": "lost", "stageType": "Lose"},
  {"stageID": "left", "stageType": "Exit"}
]})";

// Changes only the first match, so the pattern has to be long enough to hit the intended place. A
// pattern that is not found fails the test, since the case would otherwise run on the unbroken
// story.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) ADD_FAILURE() << "fixture has no " << from;
    else text.replace(at, from.size(), to);
    return text;
}

// Gives an empty string when the story reads without error, so the search for an expected message
// then fails. Exceptions of other types are not caught here.
std::string ErrorOf(const std::string& text) {
    try {
        EventStory::Read(ContentReader::Parse(text, "story.json"), "story.json");
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

TEST(EventStory, ReadsEveryFieldOfAGoodStory) {
    const auto stages = EventStory::Read(ContentReader::Parse(kGood, "story.json"), "story.json");
    // This has to be an ASSERT: the lines below index into the list, and a shorter one would be
    // read out of range.
    ASSERT_EQ(stages.size(), 5u);
    EXPECT_TRUE(stages[0].isStartStage);
    EXPECT_EQ(stages[0].eventOptions[0].stageIDs, std::vector<std::string>{"fight"});
    EXPECT_EQ(stages[1].stageType, EventStageType::Challenge);
    EXPECT_EQ(stages[1].challengeRating, 2);
    EXPECT_EQ(stages[1].loseStage, "lost");
    ASSERT_EQ(stages[2].eventRewards.size(), 2u);
    EXPECT_EQ(stages[2].eventRewards[0].rewardType, RewardType::Gold);
    EXPECT_EQ(stages[2].eventRewards[0].count, 30);
    EXPECT_EQ(stages[2].eventRewards[1].tier, Tier::Epic);
    EXPECT_EQ(stages[2].eventRewards[1].augmentEffect, AugmentEffect::FlySpeed);
    EXPECT_TRUE(stages[2].eventRewards[1].randomiseAugmentEffect);
}

TEST(EventStory, BadStoriesFailWithTheFileThePathAndTheProblem) {
    struct Case {
        const char* what;
        std::string text;
        // A part that the message must contain, not all of it; the unknown key case names just the
        // stage that holds the key.
        std::string error;
    };
    // Positions in the paths count from 0. In the second case "fight" still resolves and "nowhere"
    // comes after it, so the error points to stageIDs/1.
    const Case cases[] = {
        {"missing successor", Replace(kGood, R"("loseStage": "lost")", R"("loseStage": "gone")"),
         "story.json: /stages/1/loseStage: no stage \"gone\" in the story (a missing successor)"},
        {"missing option successor", Replace(kGood, R"("stageIDs": ["fight"])", R"("stageIDs": ["fight", "nowhere"])"),
         "story.json: /stages/0/eventOptions/0/stageIDs/1: no stage \"nowhere\" in the story (a missing successor)"},
        {"unknown reward kind", Replace(kGood, R"("rewardType": "Gold")", R"("rewardType": "Diamonds")"),
         "story.json: /stages/2/eventRewards/0/rewardType: unknown reward kind \"Diamonds\""},
        {"negative count", Replace(kGood, R"("count": 30)", R"("count": -5)"),
         "story.json: /stages/2/eventRewards/0/count: a negative count (-5)"},
        {"negative rating", Replace(kGood, R"("challengeRating": 2)", R"("challengeRating": -1)"),
         "story.json: /stages/1/challengeRating: a negative challenge rating (-1)"},
        {"unknown tier", Replace(kGood, R"("tier": "Epic")", R"("tier": "Mythic")"),
         "story.json: /stages/2/eventRewards/1/tier: unknown tier \"Mythic\""},
        {"unknown stage type", Replace(kGood, R"("stageType": "Lose")", R"("stageType": "Lost")"),
         "story.json: /stages/3/stageType: unknown stage type \"Lost\""},
        {"option without stages", Replace(kGood, R"("stageIDs": ["fight"])", R"("stageIDs": [])"),
         "story.json: /stages/0/eventOptions/0/stageIDs: an option that leads to no stage"},
        {"unknown key", Replace(kGood, R"("stageType": "Exit")", R"("stageType": "Exit", "colour": 1)"),
         "story.json: /stages/4"},
        {"no free start", Replace(kGood, R"("isStartStage": true)", R"("isStartStage": true, "requireShips": true)"),
         "story.json: /stages: no start stage that opens without ships"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = ErrorOf(c.text);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(EventStory, ABrokenStoryStopsTheStartOfTheGame) {
    test::TempDir dir;
    // The whole data folder is copied so that the story is the only file that differs from the
    // shipped content.
    for (const auto& entry : std::filesystem::directory_iterator(SceneContent::DefaultDataDir()))
        std::filesystem::copy(entry.path(), dir / entry.path().filename().string(), std::filesystem::copy_options::recursive);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it.
    std::ofstream(dir / "expeditions.json") << Replace(kGood, R"("winStage": "won")", R"("winStage": "w0n")");
    try {
        SceneContent::Load(dir.path().string());
        FAIL() << "a story with a missing successor loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("expeditions.json: /stages/1/winStage: no stage \"w0n\""), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace drift
