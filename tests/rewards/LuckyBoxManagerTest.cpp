#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "rewards/LuckyBoxManager.h"

namespace drift {
namespace {

TEST(LuckyBoxManagerQueue, SetupQueuesEveryIntegerTierAndSkipsTheRest) {
    struct Case {
        const char* text;
        std::vector<Tier> queued;
    };
    const Case cases[] = {
        {"2,2,2", {Tier::Rare, Tier::Rare, Tier::Rare}},
        {"0,4", {Tier::Common, Tier::Legendary}},
        {"", {}},
        {"x,1,,5,-1,3.5, 2,3", {Tier::Uncommon, Tier::Epic}},
        {"1,", {Tier::Uncommon}},
    };
    for (const Case& c : cases) {
        Scene scene;
        LuckyBoxManager* boxes = scene.CreateObject("Boxes")->AddComponent<LuckyBoxManager>();
        boxes->Setup(c.text);
        EXPECT_EQ(std::vector<Tier>(boxes->boxQueue.begin(), boxes->boxQueue.end()), c.queued) << c.text;
    }
}

TEST(LuckyBoxManagerQueue, OpenMenuRefusesTierNumbersOutsideTheTiers) {
    Scene scene;
    LuckyBoxManager* boxes = scene.CreateObject("Boxes")->AddComponent<LuckyBoxManager>();
    boxes->OpenMenu(5);
    boxes->OpenMenu(-1);
    boxes->OpenMenu(Tier::Epic);
    ASSERT_EQ(boxes->boxQueue.size(), 1u);
    EXPECT_EQ(boxes->boxQueue.front(), Tier::Epic);
    EXPECT_EQ(LuckyBoxManager::Instance(), boxes);
}

}  // namespace
}  // namespace drift
