/*
 * Runs the feedback form from invitation to payment. While the menu is enabled, a tick each second
 * refreshes the badge; opening the form clears the comment at once and the rating a frame later.
 * Submit does the cheap checks and starts Post as a routine, Post waits for the web request, and
 * Finish pays, marks feedback as done and picks the thank-you popup. The posting flag spans that
 * whole path and hasDoneFeedback takes over after it, so Submit turns down a second send both
 * during and after a post.
 */
#include "ui/FeedbackMenu.h"

#include "core/CurrencyController.h"
#include "core/GameTick.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "rewards/CoinBurster.h"
#include "tutorial/TutorialManager.h"
#include "ui/AudioManager.h"
#include "ui/UIManager.h"
#include "ui/UIScreen.h"

namespace drift {

namespace {
constexpr Color kStarLit{1.0f, 0.82f, 0.25f, 1};
constexpr Color kStarDim{0.30f, 0.34f, 0.45f, 1};

// The scene references are optional, so a null object is skipped here and callers need no check of
// their own.
void SetShown(GameObject* g, bool shown) {
    if (g) g->SetActive(shown);
}
}  // namespace

FeedbackMenu* FeedbackMenu::Instance() { return Scene::Active()->Instance<FeedbackMenu>(); }

void FeedbackMenu::Awake() { scene().SetInstance(this); }

// The lambda holds a bare this, so the subscription lives only between OnEnable and OnDisable.
void FeedbackMenu::OnEnable() { secondTick_.Bind(GameTick::Of(scene()).OnSecondUpdate, [this] { Check(); }); }

void FeedbackMenu::OnDisable() { secondTick_.Reset(); }

size_t FeedbackMenu::CharacterCount(const std::string& text) {
    size_t n = 0;
    // Counts the bytes that start a character: UTF-8 continuation bytes have the form 10xxxxxx and
    // are skipped. "é" is C3 A9, where C3 counts and A9 does not, giving 1.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

int FeedbackMenu::ShownReward(bool rated, const std::string& comment) {
    // Five characters still count as short: with a rating, "Great" shows 5 and "Great!" shows 20.
    const bool longComment = CharacterCount(comment) > 5;
    if (rated) return longComment ? 20 : 5;
    return longComment ? 15 : 0;
}

int FeedbackMenu::PaidReward(const std::string& comment) { return comment.empty() ? 5 : 20; }

bool FeedbackMenu::Invited() const {
    const CurrencyController* ledger = CurrencyController::Instance();
    const TutorialManager* tutorial = TutorialManager::Instance();
    return !hasDoneFeedback && ledger && ledger->totalGoldEver >= kInviteGold && tutorial && tutorial->TutorialCompleted();
}

void FeedbackMenu::Check() { SetShown(notification, Invited()); }

// The first toggle that is on wins. A null entry is skipped but keeps its place, so the ratings
// after it do not shift.
int FeedbackMenu::RatingIndex() const {
    for (size_t i = 0; i < allToggles.size(); ++i)
        if (allToggles[i] && allToggles[i]->isOn) return int(i);
    return -1;
}

std::string FeedbackMenu::RatingText() const {
    const int i = RatingIndex();
    return i < 0 ? "N/A" : std::to_string(i + 1);
}

std::string FeedbackMenu::Comment() const { return commentBox ? commentBox->text() : ""; }

void FeedbackMenu::RefreshReward() {
    const int rating = RatingIndex();
    // With no rating the index is -1 and every star is dim; index 2 lights stars 0, 1 and 2, which
    // is three stars.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->color = int(i) <= rating ? kStarLit : kStarDim;
    if (gemCount) gemCount->SetText("+" + std::to_string(ShownReward(toggleSelected, Comment())));
}

// toggleSelected must be set before RefreshReward, which reads it to work out the amount shown.
void FeedbackMenu::OnSelectRating() {
    AudioManager::Play("Click", 1);
    toggleSelected = RatingIndex() >= 0;
    if (submitButton) submitButton->interactable = !posting && !hasDoneFeedback;
    RefreshReward();
}

void FeedbackMenu::OnCommentChanged(const std::string&) { RefreshReward(); }

void FeedbackMenu::DisableToggles() { StartRoutine(DisableTogglesLater()); }

Routine FeedbackMenu::DisableTogglesLater() {
    // The reset waits until the next frame, after OpenMainForm has opened the screen.
    co_await NextFrame{};
    if (toggleGroup) toggleGroup->SetAllTogglesOff();
    // These toggles are cleared without notifying, so the state that OnSelectRating would
    // otherwise update is set by hand below.
    for (Toggle* t : allToggles)
        if (t) t->SetIsOnWithoutNotify(false);
    toggleSelected = false;
    if (submitButton) submitButton->interactable = false;
    RefreshReward();
}

void FeedbackMenu::OpenMainForm() {
    // A form that is already open is left alone, so a second call does not wipe a comment being
    // typed.
    if (!feedbackScreen || feedbackScreen->IsOpen()) return;
    if (commentBox) commentBox->SetTextWithoutNotify("");
    if (statusText) statusText->SetText(formAddress.empty() ? texts.noAddress : texts.feedbackInvite);
    feedbackScreen->Open();
    DisableToggles();
}

// Neither pays nor marks feedback as done, so the player can submit again later.
void FeedbackMenu::OpenFail(const std::string& text, const char* outcome) {
    lastOutcome = outcome;
    if (failText) failText->SetText(text);
    OpenErrorDialogue();
}

bool FeedbackMenu::Submit() {
    AudioManager::Play("Click", 1);
    if (posting || hasDoneFeedback) return false;
    if (formAddress.empty()) {
        OpenFail(texts.noAddress, "noAddress");
        return false;
    }
    if (!services().reachability || !services().reachability->InternetReachable()) {
        OpenFail(texts.offline, "offline");
        return false;
    }
    // Set before the routine starts, so another tap is turned away even if Post has not yet got as
    // far as sending.
    posting = true;
    if (submitButton) submitButton->interactable = false;
    StartRoutine(Post());
    return true;
}

Routine FeedbackMenu::Post() {
    // Asked again because Post also needs the web form service, which Submit does not check.
    // Posting is dropped before leaving, otherwise no later Submit would be accepted.
    if (!services().reachability || !services().reachability->InternetReachable() || !services().webForm) {
        posting = false;
        OpenFail(texts.offline, "offline");
        co_return;
    }
    // The comment and its price are taken before the wait, so typing while the request runs
    // changes neither what is sent nor what is paid.
    const std::string comment = Comment();
    const int gems = PaidReward(comment);
    // From here the sending screen is up and the back key is held; Finish releases both, whether
    // or not the post was delivered.
    SetShown(sendingScreen, true);
    if (UIManager* ui = UIManager::Instance()) ui->SetBlockBack(true);
    const std::vector<WebFormField> fields{{uuidSlot, services().device ? services().device->DeviceIdentifier() : ""},
                                           {ratingSlot, RatingText()},
                                           {commentSlot, comment}};
    ++postsStarted;
    // The routine holds its own reference to the request and polls it once a frame, so the game
    // keeps running during the wait.
    std::shared_ptr<IWebFormRequest> request = services().webForm->Post(formAddress, fields, kTimeoutSeconds);
    while (!request->Done()) co_await NextFrame{};
    const WebFormResult result = request->Result();
    if (!result.ok) log().Error("Feedback was not delivered: " + result.error);
    else log().Info("Feedback delivered");
    Finish(result.ok, result.error, gems);
}

void FeedbackMenu::Finish(bool delivered, const std::string& error, int gems) {
    // Nothing is credited without a ledger. With one, the burster adds the gems along with its
    // effect if it exists, otherwise they go straight to the ledger; doing both would pay twice.
    if (CurrencyController::Instance()) {
        if (CoinBurster* burster = CoinBurster::Instance()) burster->AddGemsWithEffect(gems);
        else CurrencyController::Instance()->AddCurrency(gems, CurrencyType::Diamonds, false);
    }
    lastPaid = gems;
    lastOutcome = delivered ? "sent" : "notDelivered";
    lastError = error;
    // Done for a failed post too, since that one is paid as well: a retry would pay a second time.
    SetFeedbackCompleted();
    std::string thanks = delivered ? texts.sent : texts.notDelivered;
    // Only the first placeholder is filled in, and 7 is the length of "{error}". A text without it
    // is shown as it stands.
    if (const size_t at = thanks.find("{error}"); at != std::string::npos) thanks.replace(at, 7, error);
    // Indices are one below the stars: three stars give 2 and the plain popup, four give 3 and the
    // praise screen. No rating (-1) is raised to 0 and gets the plain popup.
    if (std::max(RatingIndex(), 0) < 3) {
        if (popupText) popupText->SetText(thanks);
        OpenPopup();
    } else {
        // An undelivered post must still say so, even to a player who gave a high rating.
        if (praiseText) praiseText->SetText(delivered ? texts.highPraise : thanks);
        SetShown(playStoreIcon, !storeLink.empty());
        SetShown(appleIcon, false);
        OpenHighPraisePopup();
    }
    SetShown(sendingScreen, false);
    if (UIManager* ui = UIManager::Instance()) ui->SetBlockBack(false);
    posting = false;
}

void FeedbackMenu::CloseWholeThing() {
    AudioManager::Play("Click", 1);
    if (feedbackScreen) feedbackScreen->Close();
    if (failDialogue) failDialogue->CloseInstant();
    if (popupScreen) popupScreen->CloseInstant();
    if (highPraise) highPraise->CloseInstant();
    if (posting) return;  // the post ends on its own and lets the back key go
    SetShown(sendingScreen, false);
    if (UIManager* ui = UIManager::Instance()) ui->SetBlockBack(false);
}

void FeedbackMenu::OpenErrorDialogue() {
    if (failDialogue) failDialogue->Open();
}
void FeedbackMenu::CloseErrorDialogue() {
    if (failDialogue) failDialogue->Close();
}
void FeedbackMenu::OpenPopup() {
    if (popupScreen) popupScreen->Open();
}
void FeedbackMenu::OpenHighPraisePopup() {
    if (highPraise) highPraise->Open();
}

void FeedbackMenu::OpenStorePage() {
    if (storeLink.empty()) return;
    services().app->OpenUrl(storeLink);
}

void FeedbackMenu::OpenDiscord() {
    AudioManager::Play("Click", 1);
    if (chatLink.empty()) return;
    services().app->OpenUrl(chatLink);
}

void FeedbackMenu::SetFeedbackCompleted() {
    hasDoneFeedback = true;
    SetShown(notification, false);
    SetShown(formButton, false);
}

// Only the flag is saved; a rating or comment not yet sent is lost with the session.
void FeedbackMenu::Save(SaveDictionary& saveData) { saveData.Add(kTag, hasDoneFeedback); }

void FeedbackMenu::Load(SaveDataWrapper loadedData) {
    hasDoneFeedback = loadedData.LoadData(kTag, false);
    // Hides the form button as well as the badge; the check each second looks after the badge
    // only.
    if (hasDoneFeedback) SetFeedbackCompleted();
}

void FeedbackMenu::LoadDefault() { hasDoneFeedback = false; }

}  // namespace drift
