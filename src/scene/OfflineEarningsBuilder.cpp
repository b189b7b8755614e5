/*
 * Builds the dialog that offers the gold earned while away and connects it to a handler on a
 * separate root object. The handler comes first and gets its texts and tutorial check even when
 * there is no parent for screens. The dialog is then built from the backdrop inwards, its widgets
 * are handed to the handler, and the two buttons call back into it.
 */
#include "scene/OfflineEarningsBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "rewards/TimeSinceAwayHandler.h"
#include "scene/HudBuilder.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneContent.h"
#include "scene/UiFactory.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIScreen.h"

namespace drift {

namespace {
constexpr Color kGold{1.0f, 0.84f, 0.25f, 1};
constexpr Color kPanel{0.09f, 0.11f, 0.19f, 0.98f};
constexpr Color kDoubleColour{0.18f, 0.45f, 0.75f, 1};
constexpr Color kCollectColour{0.18f, 0.55f, 0.25f, 1};
constexpr Vec2 kAmountCentre{0, 90};
constexpr float kWideOutset = 8000;  // reference pixels added to the dimming's width: windows up to about 4:1
}  // namespace

void OfflineEarningsBuilder::Build(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    TimeSinceAwayHandler* handler = scene.CreateObject("OfflineEarnings")->AddComponent<TimeSinceAwayHandler>();
    handler->adReadyText = content.offline.adReadyText;
    handler->adUnavailableText = content.offline.adUnavailableText;
    handler->adWatchedText = content.offline.adWatchedText;
    // Asked at each call rather than stored, so the answer follows the tutorial's current state
    // and a manager created after this build still counts.
    handler->tutorialCompleted = [] {
        const TutorialManager* tutorial = TutorialManager::Instance();
        return !tutorial || tutorial->TutorialCompleted();  // a scene without a tutorial teaches nothing
    };
    // Without a parent for screens the handler still exists, but its screen, labels and button are
    // never assigned here.
    if (!parts.screens) return;

    GameObject* root = UiFactory::Fill(scene, parts.screens, "OfflineEarningsDialog");
    // The dimming reaches past the screens' column, over the sides of a wide window too.
    GameObject* backdrop = UiFactory::Fill(scene, root, "Backdrop");
    backdrop->GetComponent<RectTransform>()->StretchToParent({kWideOutset, 0});
    backdrop->AddComponent<Image>()->color = {0, 0, 0, 0.55f};
    root->AddComponent<Animator>()->MapBool(UIScreen::kOpenParameter, "Show", "Hide");
    UIScreen* screen = root->AddComponent<UIScreen>();
    screen->canBeForcedClosed = false;
    // The 40 is repeated in currencyDisp below. With the amount 90 above the panel's centre, the
    // coins start 130 above the canvas centre; moving the panel means changing both places.
    GameObject* panel = UiFactory::Node(scene, root, "Panel", {0, 40}, {900, 900});
    panel->AddComponent<Image>()->color = kPanel;
    UiFactory::Label(scene, panel, "Title", {0, 360}, {840, 110}, 64, content.offline.title)->color = kGold;
    Text* message = UiFactory::Label(scene, panel, "Message", {0, 230}, {840, 140}, 38);
    // One node holds the coin and the value, so they move together and serve as a single source
    // for currencyFrom.
    GameObject* amount = UiFactory::Node(scene, panel, "Amount", kAmountCentre, {840, 130});
    UiFactory::Picture(scene, amount, "Coin", {-300, 0}, {100, 100}, kGold, "coin")->raycastTarget = false;
    Text* value = UiFactory::Label(scene, amount, "Value", {40, 0}, {640, 130}, 96, "0");
    value->color = kGold;

    Button* doubleButton = UiFactory::MakeButton(scene, panel, "DoubleButton", {0, -110}, {600, 170}, kDoubleColour);
    // The two captions share the button without overlapping: this one covers 5 to 65 above its
    // centre, the next one 65 below to 5 above.
    Text* watchAd = UiFactory::Label(scene, &doubleButton->gameObject(), "WatchAd", {0, 35}, {580, 60}, 36,
                                     TimeSinceAwayHandler::kWatchAdCaption);
    Text* doubleText = UiFactory::Label(scene, &doubleButton->gameObject(), "DoubleText", {0, -30}, {580, 70}, 54,
                                        content.offline.doubleCaption);
    Button* collect = UiFactory::MakeButton(scene, panel, "CollectButton", {0, -330}, {600, 150}, kCollectColour,
                                            content.offline.collectCaption, 56);

    handler->screen = screen;
    handler->displayText = message;
    handler->earnedText = value;
    handler->watchAdText = watchAd;
    handler->doubleButton = doubleButton;
    handler->doubleText = &doubleText->gameObject();
    // Canvas pixels from the bottom left, where the coin bursts start.
    handler->currencyDisp = {HudBuilder::kWidth / 2 + kAmountCentre.x, HudBuilder::kHeight / 2 + 40 + kAmountCentre.y};
    handler->currencyFrom = amount;
    doubleButton->AddListener([handler] { handler->DoubleUp(); });
    collect->AddListener([handler] { handler->Collect(); });
    // Hidden only as the last step; nothing of the dialog shows until its screen is opened.
    root->SetActive(false);
}

}  // namespace drift
