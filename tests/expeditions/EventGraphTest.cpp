/*
 * Checks what EventGraph finds in a story: links to missing stages, stages nothing leads to,
 * stages that cannot reach an end, and depth. A small story with known flaws shows that each query
 * reports the right stages. The fixture then loads the game's own expeditions.json and requires
 * the same queries to find nothing there, along with minimum amounts of content.
 */
#include <gtest/gtest.h>

#include <set>

#include "expeditions/EventGraph.h"
#include "expeditions/EventStory.h"
#include "scene/SceneContent.h"

namespace drift {
namespace {

// A challenge with exactly three names takes them as win, lose and exit, in that order. Otherwise
// a non-empty list becomes the candidates of one option.
EventStage Stage(std::string id, EventStageType type, std::vector<std::string> next = {}) {
    EventStage s;
    s.stageID = std::move(id);
    s.stageType = type;
    if (type == EventStageType::Challenge && next.size() == 3) {
        s.winStage = next[0], s.loseStage = next[1], s.exitStage = next[2];
    } else if (!next.empty()) {
        s.eventOptions.push_back(EventOption{"GO", next});
    }
    return s;
}

TEST(EventGraph, FindsDanglingUnreachableAndEndlessStages) {
    std::vector<EventStage> stages{Stage("start", EventStageType::Default, {"fight", "loop"}),
                                   Stage("fight", EventStageType::Challenge, {"won", "gone", "start"}),
                                   Stage("won", EventStageType::Win),
                                   Stage("loop", EventStageType::Default, {"loop2"}),
                                   Stage("loop2", EventStageType::Default, {"loop"}),
                                   Stage("orphan", EventStageType::Exit)};
    stages[0].isStartStage = true;
    // The flaws are a loss leading to the missing "gone", two loops leading only to each other,
    // and an orphan no stage names.
    const EventGraph graph(stages);
    EXPECT_EQ(graph.Dangling(), std::vector<std::string>{"gone"});
    EXPECT_EQ(graph.Unreachable(), std::vector<std::string>{"orphan"});
    // The start stage is not listed, since it can still reach "won" through the fight.
    EXPECT_EQ(graph.WithoutEnd(), (std::vector<std::string>{"loop", "loop2"}));
    EXPECT_EQ(graph.Depth("start"), 2);  // start, then the challenge
}

// The shipped stories: enough of them, every stage reached, every path able to end, deep enough,
// and every kind of reward and a spread of challenge ratings somewhere.
class ShippedStories : public ::testing::Test {
protected:
    void SetUp() override { stages = EventStory::LoadFile(SceneContent::DefaultDataDir() + "/expeditions.json"); }
    std::vector<EventStage> stages;
};

TEST_F(ShippedStories, FormOneWellShapedGraph) {
    const EventGraph graph(stages);
    EXPECT_GE(stages.size(), 40u);
    EXPECT_GE(graph.StartStages().size(), 12u);
    EXPECT_EQ(graph.Dangling(), std::vector<std::string>{});
    EXPECT_EQ(graph.Unreachable(), std::vector<std::string>{});
    EXPECT_EQ(graph.WithoutEnd(), std::vector<std::string>{});
    for (const std::string& start : graph.StartStages()) EXPECT_GE(graph.Depth(start), 3) << start;
    std::set<std::string> ids;
    // insert reports false for an identifier already in the set, so a duplicate fails with its
    // name.
    for (const EventStage& s : stages) EXPECT_TRUE(ids.insert(s.stageID).second) << "twice: " << s.stageID;
}

TEST_F(ShippedStories, EveryStageSaysSomethingAndEveryChoiceHasALabel) {
    for (const EventStage& s : stages) {
        // A branch is swapped for one of its candidates and never shown, so it needs no text.
        if (s.stageType == EventStageType::Branch) continue;
        EXPECT_FALSE(s.titleText.empty()) << s.stageID;
        EXPECT_GE(s.bodyText.size(), 40u) << s.stageID;
        for (const EventOption& o : s.eventOptions) EXPECT_FALSE(o.optionName.empty()) << s.stageID;
        if (s.stageType == EventStageType::Win) {
            EXPECT_FALSE(s.eventRewards.empty()) << s.stageID;
        }
        // A stage with weight 0 never beats a positive draw, so a branch would not pick it.
        EXPECT_GT(s.weight, 0) << s.stageID;
    }
}

TEST_F(ShippedStories, ChallengesAndRewardsCoverTheRange) {
    std::set<int32_t> ratings;
    int challenges = 0;
    std::set<RewardType> kinds;
    int startsNeedingShips = 0;
    for (const EventStage& s : stages) {
        if (s.stageType == EventStageType::Challenge) ++challenges, ratings.insert(s.challengeRating);
        for (const EventReward& r : s.eventRewards) kinds.insert(r.rewardType);
        startsNeedingShips += s.isStartStage && s.requireShips;
    }
    EXPECT_GE(challenges, 8);
    // Counts distinct ratings, so eight challenges sharing one rating would fail.
    EXPECT_GE(ratings.size(), 8u);
    EXPECT_EQ(kinds.size(), size_t(kRewardTypeCount));
    EXPECT_GE(startsNeedingShips, 1);
}

}  // namespace
}  // namespace drift
