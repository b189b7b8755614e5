#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/widgets/Text.h"
#include "ui/NotificationDisplay.h"

namespace drift {
namespace {

TEST(NotificationDisplay, NewMessageReplacesTheOldAndRestartsItsTime) {
    Scene scene;
    GameObject* line = scene.CreateObject("Message");
    NotificationDisplay* display = line->AddComponent<NotificationDisplay>();
    display->displayText = line->AddComponent<Text>();
    EXPECT_EQ(NotificationDisplay::Instance(), display);
    display->Display("UFO SIGHTED!");
    display->timeRemaining = 1;
    display->Display("RESEARCH COMPLETE!");
    EXPECT_EQ(display->displayText->text, "RESEARCH COMPLETE!");
    EXPECT_EQ(display->lastText(), "RESEARCH COMPLETE!");
    EXPECT_EQ(display->timeRemaining, 4.5f);
}

}  // namespace
}  // namespace drift
