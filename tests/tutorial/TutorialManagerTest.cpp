#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "tutorial/TutorialManager.h"

namespace drift {
namespace {

TEST(TutorialManager, WithoutStagesTheTutorialIsFinished) {
    Scene scene;
    TutorialManager* empty = scene.CreateObject("Tutorial")->AddComponent<TutorialManager>();
    EXPECT_TRUE(empty->TutorialCompleted());
    EXPECT_EQ(TutorialManager::Instance(), empty);

    Scene staged;
    TutorialManager* withStages = nullptr;
    staged.Build([&] {
        withStages = staged.CreateObject("Tutorial")->AddComponent<TutorialManager>();
        withStages->allStages.push_back({"earnGold", 500, 0});
    });
    EXPECT_FALSE(withStages->TutorialCompleted());
}

TEST(TutorialManager, IncrementRaisesTheCountEventForItsListeners) {
    Scene scene;
    TutorialManager::OnIncrementStage("earnGold", 1);  // no listener: nothing to do
    std::vector<std::pair<std::string, double>> seen;
    ScopedSubscription<const std::string&, double> sub;
    sub.Bind(TutorialManager::Statics().OnIncrement,
             [&](const std::string& id, double v) { seen.emplace_back(id, v); });
    TutorialManager::OnIncrementStage("earnGold", 300);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, "earnGold");
    EXPECT_EQ(seen[0].second, 300);
}

}  // namespace
}  // namespace drift
