/*
 * Checks the on/off state of a Toggle, the events it raises, and the rule a ToggleGroup puts on
 * its members. The single-toggle tests record every event through a fixture, so silent changes and
 * refused clicks can be told from notified ones. The group tests cover switching between tabs,
 * turning the last one off, and membership after a toggle is destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Scene.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"

namespace drift {
namespace {

// The members initialise in declaration order: the object needs the scene and the toggle needs the
// object. The listener captures this, so a fixture has to stay where it was built.
struct ToggleFixture {
    Scene scene;
    GameObject* object = scene.CreateObject("Toggle");
    Toggle* toggle = object->AddComponent<Toggle>();
    std::vector<bool> changes;
    ToggleFixture() {
        toggle->AddListener([this](bool on) { changes.push_back(on); });
    }
};

TEST(Toggle, RaisesOnlyWhenTheValueChanges) {
    ToggleFixture f;
    f.toggle->SetIsOn(true);
    f.toggle->SetIsOn(true);
    f.toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(f.toggle->isOn);
    EXPECT_TRUE(f.toggle->Click());
    EXPECT_TRUE(f.toggle->isOn);
    // One event comes from the first SetIsOn and one from the click. The repeated SetIsOn changes
    // nothing, and the silent switch to false is not reported.
    EXPECT_EQ(f.changes, (std::vector<bool>{true, true}));
}

TEST(Toggle, ClickIsRefusedWhenInactiveOrNotInteractable) {
    ToggleFixture f;
    f.toggle->interactable = false;
    EXPECT_FALSE(f.toggle->Click());
    // Each obstacle is lifted before the next is set up, so every refusal has one cause.
    f.toggle->interactable = true;
    f.object->SetActive(false);
    EXPECT_FALSE(f.toggle->Click());
    f.object->SetActive(true);
    f.object->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(f.toggle->Click());
    EXPECT_FALSE(f.toggle->isOn);
    EXPECT_TRUE(f.changes.empty());
}

TEST(ToggleGroup, KeepsOneOnAndTheLastOneCannotBeClickedOff) {
    Scene scene;
    ToggleGroup* group = scene.CreateObject("Tabs")->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<int> offEvents(3, 0);
    for (int i = 0; i < 3; ++i) {
        Toggle* t = group->gameObject().CreateChild("Tab")->AddComponent<Toggle>();
        t->SetGroup(group);
        // Counts off events alone, one slot per tab; clicking tab 2 must therefore leave {1, 0,
        // 0}, from tab 0 being switched off by the group.
        t->AddListener([&offEvents, i](bool on) { offEvents[size_t(i)] += on ? 0 : 1; });
        tabs.push_back(t);
    }
    tabs[0]->SetIsOn(true);
    EXPECT_TRUE(tabs[2]->Click());
    EXPECT_FALSE(tabs[0]->isOn);
    EXPECT_TRUE(tabs[2]->isOn);
    EXPECT_EQ(offEvents, (std::vector<int>{1, 0, 0}));

    EXPECT_TRUE(tabs[2]->Click());  // accepted, but the group needs one on
    EXPECT_TRUE(tabs[2]->isOn);
    group->allowSwitchOff = true;
    EXPECT_TRUE(tabs[2]->Click());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(ToggleGroup, DestroyedTogglesLeaveTheirGroupEvenIfTheyNeverWoke) {
    Scene scene;
    ToggleGroup* group = scene.CreateObject("Tabs")->AddComponent<ToggleGroup>();
    GameObject* tab = scene.CreateObject("Tab");
    tab->AddComponent<Toggle>()->SetGroup(group);
    GameObject* asleep = scene.CreateObject("Hidden");
    // The object is inactive before the toggle is added, so the toggle joins the group without
    // ever waking and must still leave it when destroyed.
    asleep->SetActive(false);
    asleep->AddComponent<Toggle>()->SetGroup(group);
    ASSERT_EQ(group->toggles().size(), 2u);
    scene.DestroyImmediate(tab);
    scene.DestroyImmediate(asleep);
    EXPECT_TRUE(group->toggles().empty());
}

}  // namespace
}  // namespace drift
