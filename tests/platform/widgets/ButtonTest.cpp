/*
 * Tests that a click reaches a button's listeners in the order they were added, and is refused
 * when the button, its object, its parent or a canvas group above it is switched off. The clicks
 * are made by calling the button directly, and the return value tells whether the click was
 * accepted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"

namespace drift {
namespace {

// Each member is built from the one before it, so the order of declaration matters.
struct ButtonFixture {
    Scene scene;
    GameObject* panel = scene.CreateObject("Panel");
    GameObject* object = panel->CreateChild("Button");
    Button* button = object->AddComponent<Button>();
};

TEST(Button, ClickRunsListenersInOrder) {
    ButtonFixture f;
    std::vector<int> calls;
    f.button->AddListener([&] { calls.push_back(1); });
    f.button->AddListener([&] { calls.push_back(2); });
    EXPECT_TRUE(f.button->Click());
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    f.button->RemoveAllListeners();
    // Still true with no listeners left: the result says that the button could be pressed, not
    // that anything ran.
    EXPECT_TRUE(f.button->Click());
    EXPECT_EQ(calls.size(), 2u);
}

TEST(Button, ClickIsRefusedWhenAPlayerCouldNotPressIt) {
    const std::vector<std::pair<const char*, std::function<void(ButtonFixture&)>>> cases = {
        {"not interactable", [](ButtonFixture& f) { f.button->interactable = false; }},
        {"object inactive", [](ButtonFixture& f) { f.object->SetActive(false); }},
        {"parent inactive", [](ButtonFixture& f) { f.panel->SetActive(false); }},
        {"component disabled", [](ButtonFixture& f) { f.button->SetEnabled(false); }},
        {"group not interactable",
         [](ButtonFixture& f) { f.panel->AddComponent<CanvasGroup>()->interactable = false; }},
    };
    for (const auto& [name, setup] : cases) {
        SCOPED_TRACE(name);
        ButtonFixture f;
        int calls = 0;
        f.button->AddListener([&] { ++calls; });
        // Applied after the listener is added, so a count of zero comes from the refusal and not
        // from a missing listener.
        setup(f);
        EXPECT_FALSE(f.button->IsInteractable());
        EXPECT_FALSE(f.button->Click());
        EXPECT_EQ(calls, 0);
    }
}

TEST(Button, ListenerMayRemoveListenersWhileClicked) {
    ButtonFixture f;
    int later = 0;
    // Removes the listener that is running as well as the one after it. The click must survive
    // that and must not call the second listener, even though it was present when the click began.
    f.button->AddListener([&] { f.button->RemoveAllListeners(); });
    f.button->AddListener([&] { ++later; });
    EXPECT_TRUE(f.button->Click());
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(f.button->onClick.HasHandlers());
}

}  // namespace
}  // namespace drift
