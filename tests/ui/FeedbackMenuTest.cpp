/*
 * Plays the feedback form the way a player would: open it through the options, choose stars, type,
 * send, then look at the popup, the gems and the post. Form starts a new game for each use and
 * holds the shortcuts for these steps. Posts land in a recording web form, which can also hold its
 * answer back so that the time in between can be examined. Since popups and payment may need time
 * to arrive, most checks follow an Advance of the scene.
 */
#include "ui/FeedbackMenu.h"

#include <gtest/gtest.h>

#include "platform/services/Services.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "scene/PlayerDriver.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIManager.h"
#include "ui/UIScreen.h"

namespace drift {
namespace {

using test::PlayerDriver;

const std::string kForm = "Canvas/Screens/FeedbackScreen";

// A new game with the form open through the options screen, its address set as a settings file would.
struct Form {
    // Must stay the first member: members are initialised in this order, and the two references
    // below need the running game that the driver creates.
    PlayerDriver p;
    FeedbackMenu& feedback = *FeedbackMenu::Instance();
    RecordingWebForm& web = *p.scene.services().recordingWebForm();

    // The address is set before the form is opened, because the status line is checked right after
    // opening. Each press is followed by 0.6 seconds so that the next screen is up before it is
    // used.
    explicit Form(const std::string& address = "https://feedback.example/form") {
        feedback.formAddress = address;
        p.Press("Canvas/HUD/OptionsButton");
        p.scene.Advance(0.6);
        p.Press("Canvas/Screens/OptionsScreen/FeedbackButton");
        p.scene.Advance(0.6);
    }
    // A failed ASSERT here leaves only this helper, not the calling test, which runs on with no
    // rating chosen.
    void Rate(int stars) {
        Toggle* t = p.Find(kForm + "/Stars/Star" + std::to_string(stars))->GetComponent<Toggle>();
        ASSERT_TRUE(t->Click());
    }
    void Type(const std::string& text) { p.Find(kForm + "/Comment")->GetComponent<InputField>()->SetText(text); }
    std::string Shown() { return p.Find(kForm + "/Reward/Amount")->GetComponent<Text>()->text; }
    bool Open(const std::string& screen) { return p.Find("Canvas/Screens/" + screen)->GetComponent<UIScreen>()->IsOpen(); }
    double Gems() { return p.ledger().GetCurrency(CurrencyType::Diamonds); }
};

TEST(FeedbackMenu, WithoutAnAddressTheFormSaysItCannotSendAndSendsNothing) {
    Form f("");  // the shipped settings
    EXPECT_EQ(f.p.Find(kForm + "/Status")->GetComponent<Text>()->text, f.feedback.texts.noAddress);
    f.Rate(5);
    const double gems = f.Gems();
    // The button itself still works; the refusal shows in the error popup. Gems and the done flag
    // must stay as they were, so the player can still give feedback later.
    EXPECT_TRUE(f.p.Press(kForm + "/SendButton"));
    f.p.scene.Advance(1);
    EXPECT_TRUE(f.Open("FeedbackError"));
    EXPECT_EQ(f.p.Find("Canvas/Screens/FeedbackError/Text")->GetComponent<Text>()->text, f.feedback.texts.noAddress);
    EXPECT_TRUE(f.web.posts.empty());
    EXPECT_EQ(f.Gems(), gems);
    EXPECT_FALSE(f.feedback.HasDoneFeedback());
}

TEST(FeedbackMenu, OfflineOpensTheErrorAndSendsNothing) {
    Form f;
    // Set after the form is already open, so the connection has to be looked at when sending. The
    // popup is the same one as for a lacking address, and LastOutcome tells the two apart.
    f.p.scene.services().fixedReachability()->value = NetworkReachability::NotReachable;
    f.Rate(3);
    f.p.Press(kForm + "/SendButton");
    EXPECT_TRUE(f.Open("FeedbackError"));
    EXPECT_EQ(f.feedback.LastOutcome(), "offline");
    EXPECT_TRUE(f.web.posts.empty());
}

// The shown and the paid reward differ on purpose (the form asks for more than 5 characters, the
// payment for any comment); three stars or fewer are thanked, four or five praised.
TEST(FeedbackMenu, RewardShownPaidAndThanksByRatingAndComment) {
    // The comment \"short\" has exactly 5 characters, which is not more than 5, so the form shows
    // +5 while 20 is paid. The last row has 5 characters in 15 bytes: counting bytes would wrongly
    // show +20.
    struct Case {
        int stars;
        std::string comment;
        std::string shown;
        int paid;
        const char* popup;
    } cases[] = {
        {2, "short", "+5", 20, "FeedbackThanks"},
        {4, "", "+5", 5, "FeedbackPraise"},
        {1, "a longer comment", "+20", 20, "FeedbackThanks"},
        {5, "\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85", "+5", 20, "FeedbackPraise"},  // 5 characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        // A new game for each row, because feedback is accepted only once per game and a second
        // row would otherwise be turned down.
        Form f;
        f.Rate(c.stars);
        f.Type(c.comment);
        EXPECT_EQ(f.Shown(), c.shown);
        // Taken just before sending, so the difference is the payment alone, whatever the game
        // started with.
        const double gems = f.Gems();
        f.p.Press(kForm + "/SendButton");
        f.p.scene.Advance(3);
        EXPECT_TRUE(f.Open(c.popup));
        EXPECT_EQ(f.Gems() - gems, c.paid);
        // An ASSERT, because the next line indexes the list and must not run on an empty one.
        ASSERT_EQ(f.web.posts.size(), 1u);
        const auto& post = f.web.posts[0];
        EXPECT_EQ(post.address, "https://feedback.example/form");
        ASSERT_EQ(post.fields.size(), 3u);
        EXPECT_EQ(post.fields[0].name, "device");
        EXPECT_EQ(post.fields[0].value, f.p.scene.services().device->DeviceIdentifier());
        EXPECT_EQ(post.fields[1].value, std::to_string(c.stars));
        EXPECT_EQ(post.fields[2].value, c.comment);
        EXPECT_FLOAT_EQ(post.timeoutSeconds, 10);
    }
}

// Tapped twice, and again after the answer: one post, one payment; the back key is held while it runs.
TEST(FeedbackMenu, DoubleTapOnSendPostsOnce) {
    Form f;
    // Holding the answer keeps the post under way until Answer is called, which makes the sending
    // state visible to the checks in between.
    f.web.hold = true;
    f.Rate(3);
    f.Type("works well");
    const double gems = f.Gems();
    EXPECT_TRUE(f.p.Press(kForm + "/SendButton"));
    EXPECT_FALSE(f.p.Press(kForm + "/SendButton", false));  // no longer interactable
    EXPECT_FALSE(f.feedback.Submit());                        // nor through the call
    f.p.scene.Advance(0.5);
    EXPECT_EQ(f.web.posts.size(), 1u);
    EXPECT_TRUE(f.p.Find(kForm + "/Sending")->activeSelf());
    EXPECT_TRUE(UIManager::Instance()->BlockBack());
    ASSERT_TRUE(f.web.Answer({true, 200, ""}));
    f.p.scene.Advance(3);
    EXPECT_FALSE(UIManager::Instance()->BlockBack());
    EXPECT_FALSE(f.p.Find(kForm + "/Sending")->activeSelf());
    EXPECT_EQ(f.Gems() - gems, 20);
    // Here the first post is finished, so it is no longer the running post that stops a second one
    // but the feedback already given.
    EXPECT_FALSE(f.feedback.Submit());
    f.p.scene.Advance(3);
    EXPECT_EQ(f.web.posts.size(), 1u);
    EXPECT_EQ(f.Gems() - gems, 20);
    EXPECT_FALSE(f.p.Find("Canvas/Screens/OptionsScreen/FeedbackButton")->activeSelf());
}

// A post that times out is logged by its reason only and the thanks say it was not delivered; the
// player is paid all the same.
TEST(FeedbackMenu, TimeOutIsReportedToThePlayerAndLoggedWithoutTheForm) {
    Form f;
    f.web.hold = true;
    f.Rate(2);
    // An unusual text, so that finding any part of it in the log can only mean that the form was
    // written there.
    f.Type("secret-ish comment");
    f.p.Press(kForm + "/SendButton");
    f.p.scene.Advance(1);
    f.web.Answer({false, 0, "no answer within 10 seconds"});
    f.p.scene.Advance(3);
    EXPECT_EQ(f.feedback.LastOutcome(), "notDelivered");
    EXPECT_TRUE(f.Open("FeedbackThanks"));
    const std::string thanks = f.p.Find("Canvas/Screens/FeedbackThanks/Text")->GetComponent<Text>()->text;
    EXPECT_NE(thanks.find("could not be delivered (no answer within 10 seconds)"), std::string::npos) << thanks;
    bool logged = false;
    // Every line must be free of the comment, the device identifier and the address, while at
    // least one must carry the reason.
    for (const std::string& line : f.p.scene.log().Texts()) {
        EXPECT_EQ(line.find("secret-ish"), std::string::npos) << line;
        EXPECT_EQ(line.find(f.p.scene.services().device->DeviceIdentifier()), std::string::npos) << line;
        EXPECT_EQ(line.find("feedback.example"), std::string::npos) << line;
        logged |= line.find("no answer within 10 seconds") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_TRUE(f.feedback.HasDoneFeedback());
}

// The badge: tutorial over, 10 million gold earned, feedback not given; saved as "feedbackDone".
TEST(FeedbackMenu, BadgeInvitesOnceAndTheDoneFlagIsSaved) {
    Form f;
    GameObject* badge = f.p.Find("Canvas/HUD/OptionsButton/Badge");
    TutorialManager::Instance()->tutorialCompleted = true;
    // One gold short of the limit keeps the badge hidden and the single piece added next shows it,
    // so reaching the limit exactly is enough. The 1.5 seconds after each change give the badge
    // time to follow.
    f.p.ledger().AddCurrency(FeedbackMenu::kInviteGold - 1, CurrencyType::Gold, false);
    f.p.scene.Advance(1.5);
    EXPECT_FALSE(badge->activeSelf());
    f.p.ledger().AddCurrency(1, CurrencyType::Gold, false);
    f.p.scene.Advance(1.5);
    EXPECT_TRUE(badge->activeSelf());
    TutorialManager::Instance()->tutorialCompleted = false;
    f.p.scene.Advance(1.5);
    EXPECT_FALSE(badge->activeSelf());
    // The tutorial is set back to completed first; otherwise the badge would be hidden for that
    // reason and the done flag would prove nothing.
    TutorialManager::Instance()->tutorialCompleted = true;
    f.feedback.SetFeedbackCompleted();
    f.p.scene.Advance(1.5);
    EXPECT_FALSE(badge->activeSelf());
    SaveDictionary saved;
    f.feedback.Save(saved);
    ASSERT_NE(saved.Find(FeedbackMenu::kTag), nullptr);
    EXPECT_EQ(std::get<bool>(*saved.Find(FeedbackMenu::kTag)), true);
}

}  // namespace
}  // namespace drift
