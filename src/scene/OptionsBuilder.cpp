/*
 * Builds the options screen with its HUD button, the feedback form with three popups, and the
 * start-up splash. Build makes one FeedbackMenu, fills it from the settings and passes it to two
 * helpers: one gives it the form's widgets, the other the button that opens the form and the HUD
 * badge. The widgets hold no logic of their own, as their listeners call OptionsMenu or
 * FeedbackMenu. BuildSplash stands apart and shares only the scene and the content.
 */
#include "scene/OptionsBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "scene/HudBuilder.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneContent.h"
#include "scene/UiFactory.h"
#include "ui/FeedbackMenu.h"
#include "ui/OptionsMenu.h"
#include "ui/SplashScreen.h"

namespace drift {

namespace {
constexpr Color kHudColour{0.16f, 0.22f, 0.34f, 0.9f};
constexpr Color kRowColour{0.12f, 0.15f, 0.22f, 0.95f};
constexpr Color kOnColour{0.20f, 0.62f, 0.36f, 1};
constexpr Color kOffColour{0.30f, 0.33f, 0.42f, 1};
constexpr Color kLinkColour{0.30f, 0.22f, 0.50f, 1};
constexpr Color kSendColour{0.18f, 0.55f, 0.25f, 1};
constexpr Color kFeedbackColour{0.62f, 0.36f, 0.16f, 1};
constexpr Color kGem{0.55f, 0.90f, 1.0f, 1};
constexpr Color kBadge{0.9f, 0.15f, 0.15f, 1};
constexpr Color kMuted{0.70f, 0.75f, 0.85f, 1};
// The canvas's upper edge measured from its centre; -kTop + 140 therefore puts a centre 140 above
// the lower edge.
constexpr float kTop = HudBuilder::kHeight / 2;

// Returns the framed screen still active, so each caller adds its own content and then has to hide
// it.
UIScreen* Popup(Scene& scene, GameObject* parent, const std::string& name, const std::string& title) {
    UIScreen* screen = UiFactory::Fill(scene, parent, name)->AddComponent<UIScreen>();
    UiFactory::ScreenFrame(scene, screen, title);
    return screen;
}

// A row of the options: its caption and icon on the left, an ON/OFF switch on the right showing one of
// its two children (other words for a switch between two values).
Button* SwitchRow(Scene& scene, GameObject* root, const std::string& name, float y, const std::string& caption,
                  const std::string& sprite, GameObject*& on, GameObject*& off, const char* onText = "ON",
                  const char* offText = "OFF") {
    GameObject* row = UiFactory::Node(scene, root, name, {0, y}, {960, 140});
    row->AddComponent<Image>()->color = kRowColour;
    // The icon covers x -440 to -360 and the caption -340 to 100, which leaves the part right of
    // 100 to the switch.
    UiFactory::Picture(scene, row, "Icon", {-400, 0}, {80, 80}, Color::White(), sprite)->raycastTarget = false;
    Text* label = UiFactory::Label(scene, row, "Caption", {-120, 0}, {440, 90}, 50, caption);
    label->alignment = TextAlignment::Left;
    label->raycastTarget = false;
    const UiFactory::Switch s =
        UiFactory::MakeSwitch(scene, row, {"On", kOnColour, onText}, {"Off", kOffColour, offText});
    // The two faces go back through reference parameters, so a caller can pass the menu's own
    // fields and have them filled directly.
    on = s.first;
    off = s.second;
    // Only one face may show at a time. The row begins with the first one, because no saved
    // setting is read here.
    off->SetActive(false);
    return s.button;
}

// A button that should not be shown is still created, only inactive. The caller can thus add its
// listener without a null check, and the tree has the same names either way.
Button* LinkButton(Scene& scene, GameObject* root, const std::string& name, Vec2 at, float width,
                   const std::string& caption, Color colour, bool shown) {
    Button* b = UiFactory::MakeButton(scene, root, name, at, {width, 130}, colour, caption, 48);
    if (!shown) b->gameObject().SetActive(false);
    return b;
}

void BuildOptionsScreen(Scene& scene, const SceneContent& content, MainSceneParts& parts, FeedbackMenu* feedback) {
    GameObject* node = UiFactory::Fill(scene, parts.screens, "OptionsScreen");
    // OptionsMenu also serves as the screen the frame is built on, so a single component is both
    // what opens and what the switches call.
    OptionsMenu* options = node->AddComponent<OptionsMenu>();
    UiFactory::ScreenFrame(scene, options, "OPTIONS");
    options->chatLink = content.settings.chatLink;
    options->messengerLink = content.settings.messengerLink;

    // Rows are 140 tall and 150 apart, which leaves gaps of 10. The series 380, 230, 80, -70
    // continues at -220, the place kept free for the number form's row.
    Button* sound = SwitchRow(scene, node, "Sound", 380, "SOUND", "sound", options->soundOn, options->soundOff);
    Button* music = SwitchRow(scene, node, "Music", 230, "MUSIC", "music", options->musicOn, options->musicOff);
    Button* reminders = SwitchRow(scene, node, "Reminders", 80, "REMINDERS", "info", options->notificationsOn,
                                  options->notificationsOff);
    sound->AddListener([options] { options->ToggleSound(); });
    music->AddListener([options] { options->ToggleMusic(); });
    reminders->AddListener([options] { options->ToggleNotifications(); });
    // The window's drawing rate: "On" shows 60 frames a second, "Off" 30.
    Button* frameRate = SwitchRow(scene, node, "FrameRate", -70, "FRAME RATE", "play", options->frameRate60,
                                  options->frameRate30, "60 FPS", "30 FPS");
    frameRate->AddListener([options] { options->ToggleFrameRate(); });

    // The number form's row (-220) and the readability button (-550) are added by their own builders.
    Button* rate = LinkButton(scene, node, "FeedbackButton", {0, -400}, 760, "RATE DRIFT", kFeedbackColour, true);
    rate->AddListener([feedback] { feedback->OpenMainForm(); });
    feedback->formButton = &rate->gameObject();

    // The two link buttons are 370 wide and centred at -195 and 195, so 20 stays free between
    // them. When one link is empty the other keeps its half and does not move to the middle.
    const bool chat = !content.settings.chatLink.empty(), messenger = !content.settings.messengerLink.empty();
    LinkButton(scene, node, "ChatButton", {-195, -700}, 370, "PLAYERS' CHAT", kLinkColour, chat)
        ->AddListener([options] { options->OpenDiscord(); });
    LinkButton(scene, node, "MessengerButton", {195, -700}, 370, "MESSENGER", kLinkColour, messenger)
        ->AddListener([options] { options->OpenMessenger(); });
    // Rows below the message line's place (y 480..640), which draws over screens.
    Text* note = UiFactory::Label(scene, node, "Note", {0, -kTop + 140}, {960, 120}, 34,
                                  "These options are kept on this device.");
    note->color = kMuted;
    node->SetActive(false);

    // In the top bar's right corner, under the gem counter.
    Button* button = UiFactory::MakeButton(scene, parts.hud, "OptionsButton", {478, 788}, {72, 72}, kHudColour);
    UiFactory::Picture(scene, &button->gameObject(), "Icon", {}, {58, 58}, {0.85f, 0.88f, 0.95f, 1}, "cog")->raycastTarget =
        false;
    // The badge is centred 28 right of and above the button's centre and is 26 wide, so it reaches
    // 41, which is 5 past the button's edge at 36.
    Image* hudBadge = UiFactory::Picture(scene, &button->gameObject(), "Badge", {28, 28}, {26, 26}, kBadge, "circle");
    hudBadge->raycastTarget = false;
    hudBadge->gameObject().SetActive(false);
    button->AddListener([options] { options->Open(); });
    // The badge is handed over hidden; the menu needs this pointer to show it.
    feedback->notification = &hudBadge->gameObject();
}

// Builds the form and its three popups as separate screens under the same parent, each hidden once
// filled. The star lists of the menu are filled inside the loop, the other widgets in one block at
// the end.
void BuildFeedbackForm(Scene& scene, MainSceneParts& parts, FeedbackMenu* feedback) {
    UIScreen* form = Popup(scene, parts.screens, "FeedbackScreen", "FEEDBACK");
    GameObject* root = &form->gameObject();
    Text* status = UiFactory::Label(scene, root, "Status", {0, 740}, {960, 180}, 44);  // above the message line's place
    GameObject* starsRow = UiFactory::Node(scene, root, "Stars", {0, 380}, {900, 170});
    ToggleGroup* group = starsRow->AddComponent<ToggleGroup>();
    // Lets every star be off, so the form can stand with no rating chosen yet.
    group->allowSwitchOff = true;
    for (int i = 0; i < 5; ++i) {
        // Centres run -360, -180, 0, 180, 360. With a width of 160 each star is 20 from the next,
        // and the last one ends at 440, inside the row's half width of 450.
        GameObject* g = UiFactory::Node(scene, starsRow, "Star" + std::to_string(i + 1), {-360.0f + 180.0f * float(i), 0}, {160, 160});
        Image* hit = g->AddComponent<Image>();
        // Invisible, yet it is the tap area: the drawn star lets taps through, so this clear
        // square takes them over its whole 160 by 160.
        hit->color = Color::Clear();
        Toggle* t = g->AddComponent<Toggle>();
        t->targetGraphic = hit;
        t->SetGroup(group);
        Image* star = UiFactory::Picture(scene, g, "Icon", {}, {140, 140}, {0.30f, 0.34f, 0.45f, 1}, "star");
        star->raycastTarget = false;
        // The toggle's new value is dropped and no star number is passed, so OnSelectRating has to
        // work out the choice from what the menu holds.
        t->AddListener([feedback](bool) { feedback->OnSelectRating(); });
        // Both lists grow in step: index i is star i + 1 in each, so Star4 sits at index 3. Keep
        // the two pushes together and in loop order.
        feedback->allToggles.push_back(t);
        feedback->stars.push_back(star);
    }

    GameObject* commentNode = UiFactory::Node(scene, root, "Comment", {0, 160}, {960, 200});
    commentNode->AddComponent<Image>()->color = {0.16f, 0.20f, 0.30f, 1};
    InputField* comment = commentNode->AddComponent<InputField>();
    comment->characterLimit = 500;
    comment->textComponent = UiFactory::Label(scene, commentNode, "Text", {}, {920, 180}, 40);
    comment->placeholder = UiFactory::Label(scene, commentNode, "Placeholder", {}, {920, 180}, 40, "Tap to write a comment");
    comment->placeholder->color = {0.55f, 0.60f, 0.70f, 1};
    // The text and the placeholder both cover the field, so they must pass taps on to the
    // background that the InputField sits on.
    comment->textComponent->raycastTarget = false;
    comment->placeholder->raycastTarget = false;
    comment->onValueChanged.Subscribe([feedback](const std::string& text) { feedback->OnCommentChanged(text); });

    GameObject* reward = UiFactory::Node(scene, root, "Reward", {0, -30}, {600, 100});
    Text* gems = UiFactory::Label(scene, reward, "Amount", {-30, 0}, {240, 90}, 60, "+0");
    gems->color = kGem;
    // Right alignment pins the amount's end at x 90, 15 short of the gem's left edge at 105,
    // however many digits the number has.
    gems->alignment = TextAlignment::Right;
    UiFactory::Picture(scene, reward, "GemIcon", {140, 0}, {70, 70}, kGem, "gem")->raycastTarget = false;

    Button* send = UiFactory::MakeButton(scene, root, "SendButton", {0, -220}, {560, 150}, kSendColour, "SEND", 56);
    // Nothing is chosen or written yet, so sending starts disabled; submitButton below is the
    // menu's handle for enabling it.
    send->interactable = false;
    send->AddListener([feedback] { feedback->Submit(); });

    // Over the form while the post runs: takes every tap.
    GameObject* sending = UiFactory::Fill(scene, root, "Sending");
    // Made last among the form's children, so it lies over the stars, the comment and the send
    // button alike. Its image stays a raycast target, unlike the decorations, because that is what
    // holds the taps back.
    sending->AddComponent<Image>()->color = {0.03f, 0.04f, 0.07f, 0.85f};
    UiFactory::Label(scene, sending, "Text", {0, 0}, {900, 120}, 60, "SENDING...");
    sending->SetActive(false);
    root->SetActive(false);

    UIScreen* thanks = Popup(scene, parts.screens, "FeedbackThanks", "THANK YOU");
    // Empty on purpose, as are the texts of the other two popups: the labels are handed to the
    // menu below, and the words come from there.
    Text* thanksText = UiFactory::Label(scene, &thanks->gameObject(), "Text", {0, 200}, {940, 300}, 48);
    UiFactory::MakeButton(scene, &thanks->gameObject(), "OkButton", {0, -100}, {400, 140}, kLinkColour, "OK", 52)
        ->AddListener([feedback] { feedback->CloseWholeThing(); });
    thanks->gameObject().SetActive(false);

    UIScreen* fail = Popup(scene, parts.screens, "FeedbackError", "FEEDBACK");
    Text* failText = UiFactory::Label(scene, &fail->gameObject(), "Text", {0, 200}, {940, 300}, 48);
    failText->color = {1.0f, 0.55f, 0.50f, 1};
    // The error popup closes through its own call, where the other two use CloseWholeThing, so the
    // menu can tell a failed post from a finished form.
    UiFactory::MakeButton(scene, &fail->gameObject(), "OkButton", {0, -100}, {400, 140}, kLinkColour, "OK", 52)
        ->AddListener([feedback] { feedback->CloseErrorDialogue(); });
    fail->gameObject().SetActive(false);

    UIScreen* praise = Popup(scene, parts.screens, "FeedbackPraise", "THANK YOU");
    Text* praiseText = UiFactory::Label(scene, &praise->gameObject(), "Text", {0, 250}, {940, 300}, 48);
    Button* store = UiFactory::MakeButton(scene, &praise->gameObject(), "StoreButton", {0, 0}, {600, 140}, kFeedbackColour,
                                          "RATE ON THE STORE", 46);
    store->AddListener([feedback] { feedback->OpenStorePage(); });
    // Hidden along with its icon and caption. The menu holds this whole button as playStoreIcon,
    // so showing that object brings back a working button.
    store->gameObject().SetActive(false);
    // A bare node without image or button, so activating it draws nothing; it gives appleIcon an
    // object to point at.
    GameObject* apple = UiFactory::Node(scene, &praise->gameObject(), "AppleIcon", {0, 0}, {10, 10});
    apple->SetActive(false);
    UiFactory::MakeButton(scene, &praise->gameObject(), "OkButton", {0, -200}, {400, 140}, kLinkColour, "OK", 52)
        ->AddListener([feedback] { feedback->CloseWholeThing(); });
    praise->gameObject().SetActive(false);

    // These are plain pointers into the trees built above, so a widget that is replaced later must
    // be assigned here again.
    feedback->feedbackScreen = form;
    feedback->popupScreen = thanks;
    feedback->failDialogue = fail;
    feedback->highPraise = praise;
    feedback->sendingScreen = sending;
    feedback->submitButton = send;
    feedback->toggleGroup = group;
    feedback->commentBox = comment;
    feedback->gemCount = gems;
    feedback->statusText = status;
    feedback->failText = failText;
    feedback->popupText = thanksText;
    feedback->praiseText = praiseText;
    feedback->playStoreIcon = &store->gameObject();
    feedback->appleIcon = apple;
}

}  // namespace

void OptionsBuilder::Build(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    // Both parents are needed. If either is missing nothing is made, not even the FeedbackMenu.
    if (!parts.hud || !parts.screens) return;
    FeedbackMenu* feedback = scene.CreateObject("FeedbackMenu")->AddComponent<FeedbackMenu>();
    const ShellSettings& s = content.settings;
    feedback->formAddress = s.formAddress;
    feedback->uuidSlot = s.deviceField;
    feedback->ratingSlot = s.ratingField;
    feedback->commentSlot = s.commentField;
    feedback->storeLink = s.storeLink;
    feedback->chatLink = s.chatLink;
    feedback->texts = content.options;
    // The helpers write to different fields of the menu and neither reads what the other sets.
    // Only the menu has to exist first; swapping the calls would change just the order of the
    // objects under their parents.
    BuildFeedbackForm(scene, parts, feedback);
    BuildOptionsScreen(scene, content, parts, feedback);
}

void OptionsBuilder::BuildSplash(Scene& scene, const SceneContent& content) {
    GameObject* canvas = scene.CreateObject("SplashCanvas");
    canvas->AddComponent<RectTransform>()->size = {HudBuilder::kWidth, HudBuilder::kHeight};
    // Centred at half its own size, which puts the canvas's lower left corner on the origin.
    canvas->localPosition = {HudBuilder::kWidth / 2, HudBuilder::kHeight / 2, 0};
    SplashScreen* splash = canvas->AddComponent<SplashScreen>();
    GameObject* root = UiFactory::Fill(scene, canvas, "Splash");
    Image* backdrop = root->AddComponent<Image>();
    backdrop->color = {0.03f, 0.04f, 0.08f, 1};
    // A picture, not a button: taps fall through to the game, which starts under it.
    backdrop->raycastTarget = false;
    Image* ring = UiFactory::Picture(scene, root, "Ring", {0, 260}, {520, 520}, {0.55f, 0.90f, 1.0f, 0.35f}, "ring");
    // The field's own pictures: its first rock with the first ship type beside it.
    const std::string rockSprite = content.asteroids.empty() ? "circle" : content.asteroids.front().spriteKey;
    // The rock shares the ring's centre at (0, 260). Its half width of 150 against the ring's 260
    // leaves 110 clear on each side.
    Image* rock = UiFactory::Picture(scene, root, "Rock", {0, 260}, {300, 300}, Color::White(), rockSprite);
    rock->preserveAspect = true;
    // The fallback name also keeps front() from being called on an empty list, which would be
    // undefined behaviour.
    const std::string shipSprite = content.ships.ships.empty() ? "rocket" : content.ships.ships.front().uiSprite;
    // The ship lies 210 right of and 170 above the ring's centre, about 270 away, so it rides
    // close to the rim at 260.
    Image* ship = UiFactory::Picture(scene, root, "Ship", {210, 430}, {120, 120}, Color::White(), shipSprite);
    ship->preserveAspect = true;
    Text* title = UiFactory::Label(scene, root, "Title", {0, -120}, {900, 180}, 150, "DRIFT");
    title->color = {1.0f, 0.85f, 0.30f, 1};
    Text* message = UiFactory::Label(scene, root, "Message", {0, -420}, {940, 260}, 46);
    message->color = {0.85f, 0.88f, 0.95f, 1};
    // Everything the splash draws has to be in this list, or SplashScreen would not know of it.
    // The element type is spelled out because Image and Text pointers are mixed and no common type
    // could be deduced.
    for (Graphic* g : std::initializer_list<Graphic*>{backdrop, ring, rock, ship, title, message}) {
        g->raycastTarget = false;
        splash->splashGraphics.push_back(g);
    }
    // The child rather than the canvas: hiding it leaves the object that carries SplashScreen
    // active.
    splash->rootObject = root;
    splash->messageText = message;
    splash->messages = content.options.splashMessages;
}

}  // namespace drift
