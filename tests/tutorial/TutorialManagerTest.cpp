#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveDataWrapper.h"
#include "core/SaveDictionary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "tutorial/FeatureIdentifier.h"
#include "tutorial/TutorialManager.h"

namespace drift {
namespace {

TutorialStage Stage(std::string id, bool safe = true, double target = 0, FeatureMatrix m = {},
                    SafeState safety = SafeState::Next) {
    TutorialStage s;
    s.ID = std::move(id);
    s.isSafeState = safe;
    s.targetValue = target;
    s.featureMatrix = m;
    s.safety = safety;
    return s;
}

// A scene with a tutorial over the given stages and one marked object per group.
struct Rig {
    Scene scene;
    TutorialManager* tutorial = nullptr;
    std::map<Feature, GameObject*> group;

    explicit Rig(std::vector<TutorialStage> stages) {
        scene.Build([&] {
            for (Feature f : {Feature::TopRight, Feature::TopLeft, Feature::BottomBar, Feature::LeftSide,
                              Feature::Skills, Feature::MineButton}) {
                GameObject* o = scene.CreateObject(FeatureName(f));
                auto* marker = o->AddComponent<FeatureIdentifier>();
                marker->type = f;
                marker->ID = FeatureName(f);
                group[f] = o;
            }
            tutorial = scene.CreateObject("Tutorial")->AddComponent<TutorialManager>();
            tutorial->allStages = std::move(stages);
        });
    }
    bool Shown(Feature f) { return group[f]->activeSelf(); }
};

TEST(TutorialManager, WithoutStagesTheTutorialIsFinished) {
    Scene scene;
    TutorialManager* empty = scene.CreateObject("Tutorial")->AddComponent<TutorialManager>();
    EXPECT_TRUE(empty->TutorialCompleted());
    EXPECT_EQ(TutorialManager::Instance(), empty);

    Scene staged;
    TutorialManager* withStages = nullptr;
    staged.Build([&] {
        withStages = staged.CreateObject("Tutorial")->AddComponent<TutorialManager>();
        withStages->allStages.push_back(Stage("earnGold", true, 500));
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

// Only the current stage's own trigger completes it; the completion runs the stage's trigger
// callbacks, begins the next stage in the same call and its begin callbacks a frame later; a count
// completes at its target and the value then lands on the new stage's banner.
TEST(TutorialManager, StagesAdvanceByTheirOwnTriggerAndByCountsReachingTheTarget) {
    const FeatureMatrix all(true, true, true, true, true, true);
    Rig rig({Stage("scan"), Stage("earnGold", true, 500), Stage("build", true, 0, all)});
    TutorialManager& t = *rig.tutorial;
    int triggered = 0, begun = 0;
    t.allStages[0].onTriggerEvent.push_back([&] { ++triggered; });
    t.allStages[1].onBeginEvent.push_back([&] { ++begun; });
    std::vector<std::pair<int, double>> bannerValues;  // (stage when set, value)
    t.presentation.setValue = [&](double v) { bannerValues.emplace_back(t.currentStage, v); };
    rig.scene.Step(1 / 60.f);  // Start
    t.LoadAtStage(0);
    ASSERT_FALSE(t.TutorialCompleted());

    TutorialManager::OnTrigger("build");
    TutorialManager::OnTrigger("Scan");  // IDs are exact
    TutorialManager::OnIncrementStage("earnGold", 900);  // a count before its stage is not kept
    EXPECT_EQ(t.currentStage, 0);
    EXPECT_EQ(triggered, 0);

    TutorialManager::OnTrigger("scan");
    EXPECT_EQ(t.currentStage, 1);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(begun, 0);
    EXPECT_EQ(t.allStages[1].currentValue, 0);
    rig.scene.Step(1 / 60.f);
    EXPECT_EQ(begun, 1);

    TutorialManager::OnIncrementStage("earnGold", 300);
    EXPECT_EQ(t.currentStage, 1);
    EXPECT_EQ(t.allStages[1].currentValue, 300);
    TutorialManager::OnIncrementStage("earnGold", 520);
    EXPECT_EQ(t.currentStage, 2);
    ASSERT_EQ(bannerValues.size(), 2u);
    EXPECT_EQ(bannerValues[0], std::make_pair(1, 300.0));
    EXPECT_EQ(bannerValues[1], std::make_pair(2, 520.0));  // after the stage moved on

    TutorialManager::OnTrigger("build");
    EXPECT_TRUE(t.TutorialCompleted());
    TutorialManager::OnTrigger("build");  // finished: ignored
    t.TriggerCurrentStage();
    t.NextStage();
    SaveDictionary saved;
    t.Save(saved);
    EXPECT_EQ(std::get<int32_t>(*saved.Find("tutorialStage")), 100);

    // Started again at a stage (a scene callback or the console), it runs: its trigger counts again.
    t.LoadAtStage(1);
    EXPECT_FALSE(t.TutorialCompleted());
    TutorialManager::OnIncrementStage("earnGold", 600);
    EXPECT_EQ(t.currentStage, 2);
}

// One raise completes one stage, even when the next stage waits for the same trigger; a trigger
// raised from inside a completion callback is lost (the next stage is not current yet).
TEST(TutorialManager, ATriggerCompletesOneStageOnly) {
    const FeatureMatrix all(true, true, true, true, true, true);
    Rig rig({Stage("scan"), Stage("scan"), Stage("build"), Stage("select", true, 0, all)});
    TutorialManager& t = *rig.tutorial;
    t.allStages[2].onTriggerEvent.push_back([] { TutorialManager::OnTrigger("select"); });
    t.LoadAtStage(0);
    TutorialManager::OnTrigger("scan");
    EXPECT_EQ(t.currentStage, 1);
    TutorialManager::OnTrigger("scan");
    EXPECT_EQ(t.currentStage, 2);
    TutorialManager::OnTrigger("build");
    EXPECT_EQ(t.currentStage, 3);
    EXPECT_FALSE(t.TutorialCompleted());
    // A callback that itself moves the tutorial on is not followed by a second completion.
    Rig moved({Stage("scan"), Stage("build"), Stage("select"), Stage("ships", true, 0, all)});
    moved.tutorial->allStages[0].onTriggerEvent.push_back([&] { moved.tutorial->NextStage(); });
    moved.tutorial->LoadAtStage(0);
    TutorialManager::OnTrigger("scan");
    EXPECT_EQ(moved.tutorial->currentStage, 1);
}

TEST(TutorialManager, AReloadResumesAtTheSafeStageItsSafetyPoints) {
    std::vector<TutorialStage> stages;
    for (int i = 0; i < 14; ++i) stages.push_back(Stage("scan", i == 0 || i == 5 || i == 9));
    Rig rig(stages);
    TutorialManager& t = *rig.tutorial;
    struct Case {
        int saved;
        SafeState safety;
        int resumed;
    };
    const Case cases[] = {
        {0, SafeState::Next, 0},      {5, SafeState::Previous, 5}, {7, SafeState::Previous, 5},
        {7, SafeState::Next, 9},      {3, SafeState::Previous, 0}, {3, SafeState::Next, 5},
        {12, SafeState::Previous, 9}, {12, SafeState::Next, 9},    {-1, SafeState::Next, 9},
    };
    for (const Case& c : cases) {
        if (c.saved > 0) t.allStages[size_t(c.saved)].safety = c.safety;
        EXPECT_EQ(t.GetSafeState(c.saved), c.resumed) << "saved " << c.saved;
    }
}

// A saved stage resumes at its safe stage; 100 (or no tag) is a finished tutorial that leaves the
// interface as the scene has it; a stage the list does not have starts at the first safe stage and
// says so in the log.
TEST(TutorialManager, LoadingTheSavedStage) {
    const FeatureMatrix all(true, true, true, true, true, true);
    auto make = [&] {
        return std::vector<TutorialStage>{Stage("scan"), Stage("scanning", false, 0, {}, SafeState::Next),
                                          Stage("targetAsteroid", true, 0, FeatureMatrix(false, false, true, false, false, false)),
                                          Stage("build", true, 0, all)};
    };
    struct Case {
        SaveData file;
        int stage;
        bool completed;
        bool damage;
    };
    auto withStage = [](int32_t s) {
        SaveData d;
        d.Set("tutorialStage", s);
        return d;
    };
    const Case cases[] = {{withStage(1), 2, false, false},   {withStage(3), 3, false, false},
                          {withStage(100), 100, true, false}, {SaveData{}, 100, true, false},
                          {withStage(57), 0, false, true},    {withStage(-4), 0, false, true}};
    for (const Case& c : cases) {
        Rig rig(make());
        rig.tutorial->Load(SaveDataWrapper(c.file));
        EXPECT_EQ(rig.tutorial->currentStage, c.stage);
        EXPECT_EQ(rig.tutorial->TutorialCompleted(), c.completed);
        EXPECT_EQ(rig.scene.log().Contains("tutorial stage"), c.damage) << c.stage;
        EXPECT_TRUE(rig.scene.log().Contains("Loading at stage"));
        // A running tutorial hides every group its stage does not allow; a finished one touches none.
        EXPECT_EQ(rig.Shown(Feature::TopRight), c.completed || c.stage == 3);
        EXPECT_EQ(rig.Shown(Feature::BottomBar), c.completed || c.stage >= 2);
    }
}

// Each stage reveals exactly the groups its matrix allows, by the field-to-group mapping; groups
// whose switch did not change are left alone.
TEST(TutorialManager, InterfaceGroupsFollowTheStageMatrix) {
    FeatureMatrix playAndTopRight;
    playAndTopRight.topRight = playAndTopRight.play = true;
    FeatureMatrix bottomBarField;
    bottomBarField.bottomBar = true;
    FeatureMatrix leftSideField;
    leftSideField.leftSide = true;
    const FeatureMatrix all(true, true, true, true, true, true);
    Rig rig({Stage("scan"), Stage("build", true, 0, playAndTopRight), Stage("ships", true, 0, bottomBarField),
             Stage("buy", true, 0, leftSideField), Stage("select", true, 0, leftSideField), Stage("jay", true, 0, all)});
    TutorialManager& t = *rig.tutorial;
    t.LoadAtStage(0);
    for (auto& [f, o] : rig.group) EXPECT_FALSE(o->activeSelf()) << FeatureName(f);
    EXPECT_TRUE(t.VisibleFeatures().empty());

    TutorialManager::OnTrigger("scan");
    EXPECT_TRUE(rig.Shown(Feature::TopRight));
    EXPECT_TRUE(rig.Shown(Feature::BottomBar));
    EXPECT_FALSE(rig.Shown(Feature::TopLeft));
    EXPECT_EQ(t.VisibleFeatures(), (std::vector<Feature>{Feature::TopRight, Feature::BottomBar}));

    TutorialManager::OnTrigger("build");
    EXPECT_TRUE(rig.Shown(Feature::LeftSide));  // the bottomBar field drives LeftSide
    EXPECT_FALSE(rig.Shown(Feature::BottomBar));

    TutorialManager::OnTrigger("ships");
    EXPECT_FALSE(rig.Shown(Feature::LeftSide));
    EXPECT_TRUE(rig.Shown(Feature::Skills));  // the leftSide field drives Skills

    rig.group[Feature::TopLeft]->SetActive(true);  // something outside the tutorial showed it
    TutorialManager::OnTrigger("buy");             // same matrix: nothing changes
    EXPECT_TRUE(rig.Shown(Feature::TopLeft));
    EXPECT_TRUE(rig.Shown(Feature::Skills));

    TutorialManager::OnTrigger("select");
    for (auto& [f, o] : rig.group) EXPECT_TRUE(o->activeSelf()) << FeatureName(f);
    TutorialManager::OnTrigger("jay");
    EXPECT_TRUE(t.TutorialCompleted());
    for (auto& [f, o] : rig.group) EXPECT_TRUE(o->activeSelf()) << FeatureName(f);
}

// Attention objects (None markers) show while their stage is current; the banner's hide requests
// are counted.
TEST(TutorialManager, SheenAndBannerHideRequests) {
    const FeatureMatrix all(true, true, true, true, true, true);
    std::vector<TutorialStage> stages{Stage("scan"), Stage("build", true, 0, all)};
    stages[0].sheenID = "scanSheen";
    Rig rig(stages);
    GameObject* sheen = nullptr;
    rig.scene.Build([&] {
        sheen = rig.scene.CreateObject("Sheen");
        auto* marker = sheen->AddComponent<FeatureIdentifier>();
        marker->ID = "scanSheen";
    });
    TutorialManager& t = *rig.tutorial;
    int enabled = 0, disabled = 0;
    std::vector<bool> displays;
    t.presentation.enableBanner = [&] { ++enabled; };
    t.presentation.disableBanner = [&] { ++disabled; };
    t.presentation.setDisplay = [&](const std::string&, bool hide) { displays.push_back(hide); };
    t.LoadAtStage(0);
    EXPECT_TRUE(sheen->activeSelf());
    t.ToggleShowTutorial(false);
    t.ToggleShowTutorial(false);
    t.ToggleShowTutorial(true);
    EXPECT_EQ(t.hideFlags, 1);
    EXPECT_EQ(enabled, 1);  // shown again at once
    EXPECT_EQ(disabled, 2);
    TutorialManager::OnTrigger("scan");
    EXPECT_FALSE(sheen->activeSelf());
    EXPECT_EQ(displays, (std::vector<bool>{false, true}));  // the new stage's banner stays hidden
    t.ToggleShowTutorial(true);
    t.ToggleShowTutorial(true);
    EXPECT_EQ(t.hideFlags, 0);
}

}  // namespace
}  // namespace drift
