/*
 * Checks the link between the selected index, the visible page and the buttons of a tab window.
 * TabRig builds three button and page pairs. The tests call SelectTab directly, then read the
 * state of all three.
 */
#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "ui/AudioManager.h"
#include "support/GameSounds.h"
#include "ui/MultitabWindow.h"

namespace drift {
namespace {

struct TabRig {
    TabRig() {
        test::UseGameSounds(*scene.CreateObject("Audio")->AddComponent<AudioManager>());
        GameObject* go = scene.CreateObject("Window");
        window = go->AddComponent<MultitabWindow>();
        for (int i = 0; i < 3; ++i) {
            Tab tab;
            tab.tabButton = go->CreateChild("Button" + std::to_string(i))->AddComponent<Button>();
            tab.tabView = go->CreateChild("Page" + std::to_string(i));
            window->tabs.push_back(tab);
        }
    }
    Scene scene;
    MultitabWindow* window = nullptr;
};

TEST(MultitabWindow, SelectedTabShowsItsPageAndDisablesItsButton) {
    TabRig rig;
    rig.window->SelectTab(1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Tab& tab = rig.window->tabs[size_t(i)];
        EXPECT_EQ(tab.tabView->activeSelf(), i == 1);
        EXPECT_EQ(tab.tabButton->interactable, i != 1);
    }
    // One entry, so the selection clicks once, not once for each of the three tabs.
    EXPECT_EQ(rig.scene.services().recordingAudio()->Keys(), std::vector<std::string>{"Click"});
}

TEST(MultitabWindow, IndexOutsideTheTabsSelectsNone) {
    TabRig rig;
    // Starts from a selected tab, so that -1, just below the range, has a page to hide and a
    // button to enable again; 3 is one past the last index.
    rig.window->SelectTab(0);
    for (int index : {-1, 3}) {
        SCOPED_TRACE(index);
        rig.window->SelectTab(index);
        for (const Tab& tab : rig.window->tabs) {
            EXPECT_FALSE(tab.tabView->activeSelf());
            EXPECT_TRUE(tab.tabButton->interactable);
        }
    }
}

}  // namespace
}  // namespace drift
