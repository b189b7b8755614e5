#pragma once
// The feedback form: a rating of 1 to 5 stars and a comment, posted once to the web form address of
// the settings (data/settings.json) with the device's identifier, and paid in gems. Its invitation
// badge shows once the tutorial is over and 10 million gold were earned, until feedback is given.
//
// Sending: with no address the form says it cannot send and sends nothing; without a network the error
// dialogue opens and nothing is sent or paid. Otherwise the post runs as a routine (the back key held
// while it does), given up after kTimeoutSeconds; a post that fails is logged (its reason only: no
// address, identifier or comment) and still paid and thanked, the thanks saying it was not delivered.
// One post at a time, and none once feedback was given: a second tap on SEND posts nothing.
// Save participant: "feedbackDone" (bool).
#include <string>
#include <vector>

#include "core/ISaveLoad.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "ui/OptionsTexts.h"

namespace drift {

class Button;
class GameObject;
class Image;
class InputField;
class Text;
class Toggle;
class ToggleGroup;
class UIScreen;

class FeedbackMenu : public Component, public ISaveLoad {
public:
    static FeedbackMenu* Instance();

    static constexpr const char* kTag = "feedbackDone";
    static constexpr double kInviteGold = 10'000'000;
    static constexpr float kTimeoutSeconds = 10;

    // The reward the form shows: 5 with a rating and a comment of at most 5 characters, 20 with a
    // rating and a longer one, 15 with no rating and a longer comment, else 0.
    static int ShownReward(bool rated, const std::string& comment);
    // What a post pays: 5, and 15 more for a comment that is not empty.
    static int PaidReward(const std::string& comment);
    // Characters of UTF-8 text (code points).
    static size_t CharacterCount(const std::string& text);

    // Shows the badge exactly when invited (every second while enabled).
    void Check();
    bool Invited() const;
    void OnSelectRating();
    // Sends the form (see above); false when nothing was started.
    bool Submit();
    void OpenMainForm();
    void CloseWholeThing();
    void OpenErrorDialogue();
    void CloseErrorDialogue();
    void OpenPopup();
    void OpenHighPraisePopup();
    void OpenStorePage();
    void OpenDiscord();
    void SetFeedbackCompleted();
    // A frame later: every rating off and SEND not interactable.
    void DisableToggles();
    // The comment box's change handler.
    void OnCommentChanged(const std::string& text);

    // 0 for one star ... 4 for five; -1 with none.
    int RatingIndex() const;
    // "1".."5", or "N/A".
    std::string RatingText() const;
    std::string Comment() const;
    bool HasDoneFeedback() const { return hasDoneFeedback; }
    bool Posting() const { return posting; }
    // What the last send came to: "", "noAddress", "offline", "sent" or "notDelivered".
    const std::string& LastOutcome() const { return lastOutcome; }
    const std::string& LastError() const { return lastError; }
    int LastPaid() const { return lastPaid; }
    int PostsStarted() const { return postsStarted; }

    void Save(SaveDictionary& saveData) override;
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override;

    std::string TypeName() const override { return "FeedbackMenu"; }

    // Settings.
    std::string formAddress;
    std::string uuidSlot, ratingSlot, commentSlot;
    std::string storeLink, chatLink;
    OptionsTexts texts;

    // Scene references (each optional).
    UIScreen* feedbackScreen = nullptr;
    UIScreen* popupScreen = nullptr;
    UIScreen* failDialogue = nullptr;
    UIScreen* highPraise = nullptr;
    GameObject* sendingScreen = nullptr;
    Button* submitButton = nullptr;
    std::vector<Toggle*> allToggles;
    std::vector<Image*> stars;  // one per toggle, lit up to the rating
    ToggleGroup* toggleGroup = nullptr;
    InputField* commentBox = nullptr;
    Text* gemCount = nullptr;
    Text* statusText = nullptr;  // in the form: why it cannot send
    Text* failText = nullptr;
    Text* popupText = nullptr;
    Text* praiseText = nullptr;
    GameObject* playStoreIcon = nullptr;
    GameObject* appleIcon = nullptr;
    GameObject* notification = nullptr;  // the invitation badge
    GameObject* formButton = nullptr;    // the way to the form, gone once feedback was given

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Post();
    Routine DisableTogglesLater();
    void RefreshReward();
    void Finish(bool delivered, const std::string& error, int gems);
    void OpenFail(const std::string& text, const char* outcome);

    bool hasDoneFeedback = false;
    bool toggleSelected = false;
    bool posting = false;
    std::string lastOutcome, lastError;
    int lastPaid = 0;
    int postsStarted = 0;
    ScopedSubscription<> secondTick_;
};

}  // namespace drift
