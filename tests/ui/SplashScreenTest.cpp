/*
 * Checks how the splash screen turns a tip into lines and how it ends, by its own timing or by
 * force. The timed tests create a PlayerDriver before they fetch the splash through Instance, then
 * move the driver's scene forward.
 */
#include "ui/SplashScreen.h"

#include <gtest/gtest.h>

#include "platform/widgets/Text.h"
#include "scene/PlayerDriver.h"

namespace drift {
namespace {

using test::PlayerDriver;

TEST(SplashScreen, EachBackquoteIsALineBreak) {
    EXPECT_EQ(SplashScreen::Lines("one`two"), "one\ntwo");
    EXPECT_EQ(SplashScreen::Lines("a``b`"), "a\n\nb\n");
    EXPECT_EQ(SplashScreen::Lines("plain"), "plain");
}

// Shown at start with one of the content's tips, on for 4 s, faded out over 0.75 s, then gone.
TEST(SplashScreen, ShowsATipForFourSecondsThenFadesAway) {
    PlayerDriver p;
    SplashScreen& splash = *SplashScreen::Instance();
    ASSERT_TRUE(splash.Showing());
    bool known = false;
    // Message holds the converted text, so each raw tip goes through Lines before the comparison.
    for (const std::string& tip : splash.messages) known |= SplashScreen::Lines(tip) == splash.Message();
    EXPECT_TRUE(known) << splash.Message();
    EXPECT_EQ(splash.messageText->text, splash.Message());
    EXPECT_NE(splash.Message().find('\n'), std::string::npos) << "the shipped tips are two lines";
    p.scene.Advance(3.9);
    EXPECT_TRUE(splash.Showing());
    EXPECT_FLOAT_EQ(splash.messageText->color.a, 1);
    // Now 4.4 s in, which is 0.4 s into the fade: still showing, but clearly paler.
    p.scene.Advance(0.5);
    EXPECT_TRUE(splash.Showing());
    EXPECT_LT(splash.messageText->color.a, 0.9f);
    p.scene.Advance(0.5);
    EXPECT_FALSE(splash.Showing());
}

TEST(SplashScreen, ForceCloseTakesItAwayAtOnceForGood) {
    PlayerDriver p;
    SplashScreen& splash = *SplashScreen::Instance();
    splash.ForceClose();
    EXPECT_FALSE(splash.Showing());
    // Longer than the whole 4.75 s run, so a timer left over would show itself.
    p.scene.Advance(6);
    EXPECT_FALSE(splash.Showing());
    splash.ForceClose();  // twice is harmless
    EXPECT_FALSE(splash.Showing());
}

}  // namespace
}  // namespace drift
