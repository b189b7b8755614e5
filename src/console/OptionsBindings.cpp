/*
 * Gives the console its calls on the options screen, the number notation, the feedback form and
 * the splash, and reports their state as one JSON section. A call passes the registry's argument
 * check, then reaches an object looked up in the active scene at that moment, so nothing here
 * keeps a pointer to a scene object between calls. Methods that fit as they are get registered
 * directly; lambdas cover the cases that need a range check, a translated failure or a value read
 * back. The snapshot reads the same objects without changing them, and turns missing widgets into
 * false, null or empty text.
 */
#include "console/OptionsBindings.h"

#include "console/ConsoleError.h"
#include "console/JsonReply.h"
#include "console/OperationRegistry.h"
#include "console/ReadabilityBindings.h"
#include "console/SnapshotRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/services/FormEncoding.h"
#include "platform/services/Services.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "ui/AudioManager.h"
#include "ui/FeedbackMenu.h"
#include "ui/NumberNotation.h"
#include "ui/OptionsMenu.h"
#include "ui/SplashScreen.h"
#include "ui/UIScreen.h"

namespace drift {

namespace {

using nlohmann::json;
using O = OptionsMenu;
using F = FeedbackMenu;
using S = SplashScreen;

// A null screen counts as closed, so a form with a popup left unset can still be reported.
bool IsOpen(const UIScreen* s) { return s && s->IsOpen(); }

// Null and an empty array mean different things: null says that no recording form is in place, []
// that one is there and nothing has been posted yet.
json Posts(Scene& scene) {
    const RecordingWebForm* form = scene.services().recordingWebForm();
    if (!form) return nullptr;  // a real poster: nothing kept
    json list = json::array();
    for (const auto& p : form->posts) {
        // Fields are keyed by name, so if two fields of a post share a name only the later value
        // shows here; the body is listed beside them as it was recorded.
        json fields = json::object();
        for (const WebFormField& f : p.fields) fields[f.name] = f.value;
        list.push_back({{"address", p.address}, {"fields", fields}, {"body", p.body}, {"timeout", p.timeoutSeconds}});
    }
    return list;
}

// Each widget pointer is tested before use, so an unset one gives false or "". For shownReward,
// any rating index from 0 up counts as rated; a negative one means no star is chosen.
json Feedback(Scene& scene, const F& f) {
    return {{"done", f.HasDoneFeedback()},
            {"invited", f.Invited()},
            {"badge", f.notification && f.notification->activeSelf()},
            {"canSend", !f.formAddress.empty()},
            {"formOpen", IsOpen(f.feedbackScreen)},
            {"errorOpen", IsOpen(f.failDialogue)},
            {"thanksOpen", IsOpen(f.popupScreen)},
            {"praiseOpen", IsOpen(f.highPraise)},
            {"errorText", f.failText ? f.failText->text : ""},
            {"thanksText", f.popupText ? f.popupText->text : ""},
            {"rating", f.RatingText()},
            {"commentLength", F::CharacterCount(f.Comment())},
            {"shownReward", F::ShownReward(f.RatingIndex() >= 0, f.Comment())},
            {"sending", f.Posting()},
            {"postsStarted", f.PostsStarted()},
            {"lastOutcome", f.LastOutcome()},
            {"lastError", f.LastError()},
            {"lastPaid", f.LastPaid()},
            {"posts", Posts(scene)}};
}

// Looks the form up afresh on each use and throws a ConsoleError naming the call when the scene
// has none, so callers can use the reference without a test.
F& Form(const char* call) { return OperationRegistry::InstanceFor<F>(call); }

}  // namespace

// Run this once per registry, because a name that is already registered is refused with
// std::logic_error. The readability operations are added from here too, so a caller must not
// register them again.
void OptionsBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    ReadabilityBindings::Register(operations, snapshots);
    // The last argument names the parameters, and its length must equal the method's parameter
    // count or registration throws. The empty list fits Open, which takes none.
    operations.RegisterMethod("OptionsMenu.Open", &O::Open, {});
    operations.RegisterMethod("OptionsMenu.Close", &O::Close, {});
    operations.RegisterMethod("OptionsMenu.ToggleSound", &O::ToggleSound, {});
    operations.RegisterMethod("OptionsMenu.ToggleMusic", &O::ToggleMusic, {});
    operations.RegisterMethod("OptionsMenu.ToggleNotifications", &O::ToggleNotifications, {});
    operations.RegisterMethod("OptionsMenu.NotificationsEnabled", &O::NotificationsEnabled, {});
    operations.RegisterMethod("OptionsMenu.OpenDiscord", &O::OpenDiscord, {});
    operations.RegisterMethod("OptionsMenu.ToggleFrameRate", &O::ToggleFrameRate, {});
    operations.RegisterMethod("OptionsMenu.FrameRate", &O::FrameRate, {});
    // A lambda is used because SetFrameRate reports a refusal by returning false, which would
    // otherwise reach the player as an ordinary result. Here a refused 45 becomes an error ending
    // in "30 or 60 (not 45)".
    operations.RegisterFunction(
        "OptionsMenu.SetFrameRate",
        [](int32_t fps) {
            O& options = OperationRegistry::InstanceFor<O>("OptionsMenu.SetFrameRate");
            if (!options.SetFrameRate(fps))
                throw ConsoleError("call OptionsMenu.SetFrameRate: argument 1: frames a second, 30 or 60 (not " +
                                   std::to_string(fps) + ")");
            // Answers with the rate read back from the menu. The cast fixes the lambda's return
            // type, from which the registry takes the result kind and the JSON conversion.
            return int32_t(options.FrameRate());
        },
        {"fps"});
    operations.RegisterMethod("OptionsMenu.OpenMessenger", &O::OpenMessenger, {});

    // The number form: SetScientific true|false, or Toggle.
    operations.RegisterMethod("NumberNotation.SetScientific", &NumberNotation::SetScientific, {"scientific"});
    operations.RegisterMethod("NumberNotation.Toggle", &NumberNotation::Toggle, {});
    operations.RegisterMethod("NumberNotation.Scientific", &NumberNotation::Scientific, {});

    operations.RegisterMethod("FeedbackMenu.Check", &F::Check, {});
    operations.RegisterMethod("FeedbackMenu.OnSelectRating", &F::OnSelectRating, {});
    operations.RegisterMethod("FeedbackMenu.Invited", &F::Invited, {});
    operations.RegisterMethod("FeedbackMenu.RatingIndex", &F::RatingIndex, {});
    operations.RegisterMethod("FeedbackMenu.RatingText", &F::RatingText, {});
    operations.RegisterMethod("FeedbackMenu.Comment", &F::Comment, {});
    operations.RegisterMethod("FeedbackMenu.HasDoneFeedback", &F::HasDoneFeedback, {});
    // Works on the text passed in, so it needs no form in the scene.
    operations.RegisterFunction(
        "FeedbackMenu.CharacterCount", [](std::string text) { return int32_t(F::CharacterCount(text)); }, {"text"});
    operations.RegisterMethod("FeedbackMenu.Submit", &F::Submit, {});
    operations.RegisterMethod("FeedbackMenu.OpenMainForm", &F::OpenMainForm, {});
    operations.RegisterMethod("FeedbackMenu.CloseWholeThing", &F::CloseWholeThing, {});
    operations.RegisterMethod("FeedbackMenu.OpenErrorDialogue", &F::OpenErrorDialogue, {});
    operations.RegisterMethod("FeedbackMenu.CloseErrorDialogue", &F::CloseErrorDialogue, {});
    operations.RegisterMethod("FeedbackMenu.OpenPopup", &F::OpenPopup, {});
    operations.RegisterMethod("FeedbackMenu.OpenHighPraisePopup", &F::OpenHighPraisePopup, {});
    operations.RegisterMethod("FeedbackMenu.OpenStorePage", &F::OpenStorePage, {});
    operations.RegisterMethod("FeedbackMenu.OpenDiscord", &F::OpenDiscord, {});
    operations.RegisterMethod("FeedbackMenu.SetFeedbackCompleted", &F::SetFeedbackCompleted, {});
    operations.RegisterMethod("FeedbackMenu.DisableToggles", &F::DisableToggles, {});
    // Both reward functions are static and take the comment as an argument, so a reward can be
    // worked out for a text without typing it into the form.
    operations.RegisterFunction("FeedbackMenu.ShownReward", &F::ShownReward, {"rated", "comment"});
    operations.RegisterFunction("FeedbackMenu.PaidReward", &F::PaidReward, {"comment"});
    operations.RegisterFunction(
        "FeedbackMenu.SetComment",
        [](std::string text) {
            F& f = Form("FeedbackMenu.SetComment");
            if (!f.commentBox) throw ConsoleError("call FeedbackMenu.SetComment: the form has no comment box");
            // The text is moved into the box and must not be read afterwards; the answer therefore
            // comes from the form, which also shows what it now holds.
            f.commentBox->SetText(std::move(text));
            return f.Comment();
        },
        {"text"});
    operations.RegisterFunction(
        "FeedbackMenu.SelectRating",
        [](int32_t stars) {
            F& f = Form("FeedbackMenu.SelectRating");
            // The sign is tested before the cast to size_t, so the cast sees only 0 or more. The
            // upper limit follows the number of toggles: with five, 0 to 5 pass and 6 is refused.
            if (stars < 0 || size_t(stars) > f.allToggles.size())
                throw ConsoleError("call FeedbackMenu.SelectRating: argument 1: stars from 0 (none) to " +
                                   std::to_string(f.allToggles.size()));
            // Stars count from 1 and toggles from 0, so 3 switches on index 2 and sets the others
            // off, while 0 matches no toggle and clears them all. Toggles are set in index order:
            // going from star 4 to star 2 sets index 1 on before index 3 goes off.
            for (size_t i = 0; i < f.allToggles.size(); ++i) f.allToggles[i]->SetIsOn(int(i) + 1 == stars);
            return f.RatingText();
        },
        {"stars"});
    // Plain text in, plain text out: no scene object is involved.
    operations.RegisterFunction("FormEncoding.EncodeComponent", &FormEncoding::EncodeComponent, {"text"});

    operations.RegisterMethod("SplashScreen.ForceClose", &S::ForceClose, {});
    operations.RegisterMethod("SplashScreen.Showing", &S::Showing, {});
    operations.RegisterFunction("SplashScreen.Lines", &S::Lines, {"tip"});

    // Captures nothing and looks everything up when the snapshot is taken, so it follows a change
    // of scene. It relies on a scene being active.
    snapshots.Add("options", []() -> json {
        Scene& scene = *Scene::Active();
        const O* options = scene.Instance<O>();
        // Without an options menu the whole section is null, even if a feedback form or a splash
        // is present.
        if (!options) return nullptr;
        // May be null; both mute flags then read false, just as they do when sound is on.
        const AudioManager* audio = AudioManager::Instance();
        const FakeAppBridge* app = scene.services().fakeApp();
        json opened = json::array();
        for (const std::string& url : options->OpenedLinks()) opened.push_back(url);
        // The "prefs" values are the stored integers, with GetInt's second argument shown where
        // nothing is stored: 2 for notifications, -1 for the others. The "On" flags come from the
        // switch objects themselves, so they can be compared with the state they should reflect.
        // Links are reported only as set or not set, and browserOpened is null when there is no
        // fake app bridge.
        json result = {{"open", options->IsOpen()},
                       {"muted", audio && audio->Muted()},
                       {"musicMuted", audio && audio->MusicMuted()},
                       {"notificationsEnabled", options->NotificationsEnabled()},
                       {"prefs",
                        {{"muted", scene.services().prefs->GetInt(AudioManager::kMutedPref, -1)},
                         {"musicMuted", scene.services().prefs->GetInt(AudioManager::kMusicMutedPref, -1)},
                         {"notificationsEnabled", scene.services().prefs->GetInt(O::kNotificationsPref, 2)},
                         {"frameRate", scene.services().prefs->GetInt(O::kFrameRatePref, -1)}}},
                       {"frameRate", options->FrameRate()},
                       {"frameRate60", options->frameRate60 && options->frameRate60->activeSelf()},
                       {"soundOn", options->soundOn && options->soundOn->activeSelf()},
                       {"musicOn", options->musicOn && options->musicOn->activeSelf()},
                       {"notificationsOn", options->notificationsOn && options->notificationsOn->activeSelf()},
                       {"links", {{"chat", !options->chatLink.empty()}, {"messenger", !options->messengerLink.empty()}}},
                       {"openedLinks", opened},
                       {"browserOpened", app ? json(app->openedUrls) : json(nullptr)}};
        // The notation, feedback and splash keys are added only when their object exists, so a
        // missing key means a missing object, not a default state.
        if (const NumberNotation* n = scene.Instance<NumberNotation>())
            result["notation"] = {{"scientific", n->Scientific()},
                                  {"preference", n->StoredPreference()},
                                  {"switchShows", n->scientificShown && n->scientificShown->activeSelf() ? "scientific" : "suffix"}};
        if (const F* f = scene.Instance<F>()) result["feedback"] = Feedback(scene, *f);
        if (const S* s = scene.Instance<S>()) result["splash"] = {{"showing", s->Showing()}, {"message", s->Message()}};
        return result;
    });
}

}  // namespace drift
