/*
 * Checks how a line of tutorial text is hidden, typed out, skipped, stopped, replaced and read on
 * from. The fixture wires a Typewriter to a label, a continue button and a blocker, and counts the
 * callbacks in begins, ends and continues. A test starts a line, moves the scene's clock by hand,
 * then compares those counters with the label text and the active flags, so no real time passes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Scene.h"
#include "platform/widgets/Text.h"
#include "tutorial/Typewriter.h"

namespace drift {
namespace {

// A typewriter on a label, with its continue button and tap blocker, in a scene of its own.
struct TypewriterFixture {
    Scene scene;
    Typewriter* typewriter = nullptr;
    Text* label = nullptr;
    GameObject* continueButton = nullptr;
    GameObject* blocker = nullptr;
    int begins = 0, ends = 0, continues = 0;

    TypewriterFixture() {
        scene.Build([&] {
            GameObject* obj = scene.CreateObject("Line");
            label = obj->AddComponent<Text>();
            typewriter = obj->AddComponent<Typewriter>();
            continueButton = scene.CreateObject("Continue");
            blocker = scene.CreateObject("Blocker");
            typewriter->continueButton = continueButton;
            typewriter->uiBlocker = blocker;
        });
        // Both objects start inactive, so finding one active later shows that the typewriter
        // switched it on.
        continueButton->SetActive(false);
        blocker->SetActive(false);
        // The callback captures this, so a fixture has to stay at the address where it was built;
        // a copy would leave the count going to the original.
        typewriter->onContinue.Subscribe([this] { ++continues; });
    }
    void Play(const std::string& line, bool withContinue, float delay = 0) {
        typewriter->PlayTypeWriter(line, [this] { ++begins; }, [this] { ++ends; }, withContinue, delay);
    }
    // Game seconds until the line has been typed out (onEnd ran), or -1 within the limit.
    double RunUntilEnd(double limit) {
        // Time is measured from this call, not from Play, so a caller that has already advanced
        // the scene must add that time itself.
        const double start = scene.time().time;
        while (scene.time().time - start < limit) {
            scene.Step(1.0f / 60);
            if (ends > 0) return scene.time().time - start;
        }
        return -1;
    }
};

const std::string kThirty = "Tap SCAN to see the rock's ore";  // 30 characters

TEST(Typewriter, ALineIsHiddenThenTypedAtTwentyCharactersASecond) {
    ASSERT_EQ(kThirty.size(), 30u);
    TypewriterFixture f;
    f.Play(kThirty, true);
    EXPECT_EQ(f.begins, 1);
    EXPECT_TRUE(f.blocker->activeSelf());
    // The whole line sits in the label from the start, all of it transparent.
    EXPECT_EQ(f.label->text, std::string(Typewriter::kHiddenOpen) + kThirty + Typewriter::kHiddenClose);
    f.scene.Advance(1.0);
    EXPECT_EQ(f.typewriter->revealed(), 0u) << "nothing shows before the start delay";
    f.scene.Advance(0.5);
    EXPECT_GT(f.typewriter->revealed(), 4u);
    EXPECT_LT(f.typewriter->revealed(), 12u);
    EXPECT_EQ(f.label->PlainText(), kThirty) << "the layout holds the whole line while it types";

    // 1.5 s had passed before this call. A line that never ends gives 1.5 - 1 = 0.5, which falls
    // outside the tolerance below.
    const double done = 1.5 + f.RunUntilEnd(5);
    EXPECT_NEAR(done, Typewriter::kStartDelay + 30 * Typewriter::kStepSeconds, 0.25);
    EXPECT_EQ(f.ends, 1);
    EXPECT_EQ(f.label->text, kThirty);
    EXPECT_TRUE(f.continueButton->activeSelf());
    EXPECT_FALSE(f.blocker->activeSelf());
    EXPECT_FALSE(f.typewriter->typing());
}

TEST(Typewriter, StopDuringTheDelayShowsTheLineWithoutEndOrContinue) {
    TypewriterFixture f;
    f.Play(kThirty, true);
    f.scene.Advance(0.5);
    f.typewriter->Stop();
    EXPECT_EQ(f.label->text, kThirty);
    // Four seconds outlast the start delay plus 30 characters at twenty a second (1.5 s), so a
    // reveal that was still running would have ended the line by now.
    f.scene.Advance(4);
    EXPECT_EQ(f.ends, 0);
    EXPECT_FALSE(f.continueButton->activeSelf());
    EXPECT_FALSE(f.blocker->activeSelf());
    EXPECT_EQ(f.label->text, kThirty) << "the stopped reveal does not come back";
}

TEST(Typewriter, ATapFinishesTheLineOnceAndASecondTapDoesNothing) {
    TypewriterFixture f;
    f.Play(kThirty, true);
    f.scene.Advance(1.3);
    ASSERT_TRUE(f.typewriter->typing());
    // Skip runs onEnd and shows the button within the call itself; no frame is stepped before the
    // checks.
    EXPECT_TRUE(f.typewriter->Skip());
    EXPECT_EQ(f.label->text, kThirty);
    EXPECT_EQ(f.ends, 1);
    EXPECT_TRUE(f.continueButton->activeSelf());
    EXPECT_FALSE(f.typewriter->Skip()) << "a double tap finishes nothing more";
    f.scene.Advance(3);
    EXPECT_EQ(f.ends, 1) << "the reveal routine does not end the line again";

    EXPECT_TRUE(f.typewriter->Continue());
    EXPECT_FALSE(f.typewriter->Continue()) << "a double tap on NEXT reads on once";
    EXPECT_EQ(f.continues, 1);
    EXPECT_FALSE(f.continueButton->activeSelf());
}

TEST(Typewriter, ContinueIsRefusedWhileTheLineTypesAndWithoutTheButton) {
    TypewriterFixture f;
    f.Play(kThirty, true);
    f.scene.Advance(1.3);
    EXPECT_FALSE(f.typewriter->Continue());
    f.RunUntilEnd(5);
    EXPECT_TRUE(f.typewriter->Continue());

    // A line played without the button still ends, but there is nothing to continue from: Continue
    // returns false and onContinue stays silent.
    TypewriterFixture plain;
    plain.Play("Go on.", false);
    plain.RunUntilEnd(5);
    EXPECT_FALSE(plain.continueButton->activeSelf());
    EXPECT_FALSE(plain.typewriter->Continue());
    EXPECT_EQ(plain.continues, 0);
}

TEST(Typewriter, ANewLineReplacesOneStillTyping) {
    TypewriterFixture f;
    f.Play(kThirty, false);
    f.scene.Advance(1.4);
    // The second line gets null callbacks, so ends could rise only through the first line's onEnd.
    f.typewriter->PlayTypeWriter("Second line.", nullptr, nullptr, false, -1.0f);
    f.scene.Advance(3);
    EXPECT_EQ(f.label->text, "Second line.");
    EXPECT_EQ(f.ends, 0) << "the replaced line never ends";
}

TEST(Typewriter, TheSimpleFormTypesWithoutDelayOrCallbacks) {
    TypewriterFixture f;
    f.typewriter->PlayTypeWriter("Hello");
    // In the first test nothing is revealed even after 1.0 s; characters at 0.25 s therefore mean
    // that this form has no start delay.
    f.scene.Advance(0.25);
    EXPECT_GT(f.typewriter->revealed(), 0u);
    f.scene.Advance(1);
    EXPECT_EQ(f.label->text, "Hello");
    EXPECT_FALSE(f.blocker->activeSelf());
}

}  // namespace
}  // namespace drift
