/*
 * Builds two advert-paid features side by side: the boost, offered by tapping what travels along
 * the route, and the double-income bonus, opened from a HUD button. Build makes the route and both
 * managers whatever else the scene has, then adds the HUD parts and the windows if their parents
 * exist. The helpers create widgets and store them in the managers' fields, and the buttons call
 * back into the managers. The managers must therefore exist before any helper runs.
 */
#include "scene/BoostsBuilder.h"

#include "boosts/BonusManager.h"
#include "boosts/BoostManager.h"
#include "boosts/EventPather.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneContent.h"
#include "scene/UiFactory.h"
#include "ui/UIScreen.h"

namespace drift {

namespace {
constexpr Color kHudColour{0.16f, 0.22f, 0.34f, 0.9f};
constexpr Color kAdColour{0.55f, 0.35f, 0.75f, 1};
constexpr Color kGold{1.0f, 0.85f, 0.30f, 1};
constexpr Color kCardColour{0.10f, 0.13f, 0.20f, 0.95f};

// Shared by both windows so that their advert buttons look alike. It adds no listener: the caller
// connects the button to its own manager.
Button* WatchButton(Scene& scene, GameObject* parent, Vec2 at) {
    Button* watch = UiFactory::MakeButton(scene, parent, "WatchButton", at, {760, 180}, kAdColour);
    UiFactory::Picture(scene, &watch->gameObject(), "Icon", {-250, 0}, {90, 90}, Color::White(), "advert")
        ->raycastTarget = false;
    UiFactory::Label(scene, &watch->gameObject(), "Label", {50, 0}, {520, 90}, 52, "WATCH AD");
    return watch;
}

// Needs parts.screens, which Build checks before it calls the window builders.
UIScreen* Window(Scene& scene, MainSceneParts& parts, const std::string& name, const std::string& title) {
    UIScreen* screen = UiFactory::Fill(scene, parts.screens, name)->AddComponent<UIScreen>();
    UiFactory::ScreenFrame(scene, screen, title);
    return screen;
}

// The card's icon, name and description start blank, because they depend on the boost on offer;
// the manager receives them to fill in.
void BuildBoostWindow(Scene& scene, MainSceneParts& parts, BoostManager* boosts) {
    UIScreen* screen = Window(scene, parts, "BoostWindow", "UFO BOOST");
    GameObject* root = &screen->gameObject();
    GameObject* card = UiFactory::Node(scene, root, "Card", {0, 200}, {900, 700});
    card->AddComponent<Image>()->color = kCardColour;
    Image* icon = UiFactory::Picture(scene, card, "Icon", {0, 170}, {240, 240}, Color::White());
    // No picture is named here, so its proportions are not known; keeping the aspect stops it from
    // being stretched to the 240 square.
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    Text* name = UiFactory::Label(scene, card, "Name", {0, -20}, {860, 90}, 60);
    name->color = kGold;
    Text* description = UiFactory::Label(scene, card, "Description", {0, -190}, {820, 200}, 44);
    // Placed in the window, not in the card: the card ends at y -150 and the button starts at
    // -240, leaving 90 units between.
    Button* watch = WatchButton(scene, root, {0, -330});
    boosts->screen = screen;
    boosts->windowIcon = icon;
    boosts->windowTitle = name;
    boosts->displayText = description;
    boosts->watchAdButton = watch;
    watch->AddListener([boosts] { boosts->WatchAd(); });
    root->SetActive(false);
}

// The same layout as the boost window, but the coin and the x2 are fixed, so just the timer and
// the description are handed to the manager as texts to change.
void BuildBonusWindow(Scene& scene, MainSceneParts& parts, BonusManager* bonus) {
    UIScreen* screen = Window(scene, parts, "BonusWindow", "DOUBLE INCOME");
    GameObject* root = &screen->gameObject();
    GameObject* card = UiFactory::Node(scene, root, "Card", {0, 200}, {900, 700});
    card->AddComponent<Image>()->color = kCardColour;
    Image* coin = UiFactory::Picture(scene, card, "Icon", {-90, 170}, {220, 220}, Color::White(), "coin");
    coin->raycastTarget = false;
    Text* x2 = UiFactory::Label(scene, card, "Times", {110, 170}, {200, 160}, 110, "x2");
    x2->color = kGold;
    Text* timer = UiFactory::Label(scene, card, "Timer", {0, -20}, {860, 110}, 80);
    Text* description = UiFactory::Label(scene, card, "Description", {0, -190}, {820, 200}, 44);
    Button* watch = WatchButton(scene, root, {0, -330});
    bonus->screen = screen;
    bonus->screenTimer = timer;
    bonus->displayText = description;
    bonus->watchAdButton = watch;
    watch->AddListener([bonus] { bonus->WatchAd(); });
    root->SetActive(false);
}

// Needs parts.hud. It makes the bonus button, which opens a window, and the boost icon, which
// merely shows state.
void BuildHud(Scene& scene, MainSceneParts& parts, BoostManager* boosts, BonusManager* bonus) {
    Button* button =
        UiFactory::MakeButton(scene, parts.hud, "BonusButton",
                              {BoostsBuilder::kColumnX, BoostsBuilder::kBonusY}, {100, 100}, kHudColour);
    GameObject* b = &button->gameObject();
    // At 130 units it stands out 15 on each side of the 100-unit button. It is made before the
    // coin and the labels so that they are drawn over it, and it starts switched off.
    Image* glow = UiFactory::Picture(scene, b, "Glow", {}, {130, 130}, {1.0f, 0.85f, 0.30f, 0.95f}, "glow");
    glow->raycastTarget = false;
    glow->gameObject().SetActive(false);
    UiFactory::Picture(scene, b, "Icon", {-16, 14}, {50, 50}, Color::White(), "coin")->raycastTarget = false;
    Text* times = UiFactory::Label(scene, b, "Times", {26, 14}, {44, 40}, 30, "x2");
    times->color = kGold;
    Text* timer = UiFactory::Label(scene, b, "Timer", {0, -30}, {100, 36}, 28);
    // Lies exactly where the timer does, so one of them has to be hidden; the timer is, which
    // makes Ready the label in place at the start.
    Text* ready = UiFactory::Label(scene, b, "Ready", {0, -30}, {100, 36}, 26);
    timer->gameObject().SetActive(false);
    bonus->boostTimer = timer;
    bonus->readyLabel = ready;
    // For the bonus manager this field is the glow object, not the coin, whereas the boost
    // manager's field of the same name further down is the picture itself.
    bonus->boostIcon = &glow->gameObject();
    // The window may be built after this line: the manager's screen is needed when the button is
    // pressed, not now.
    button->AddListener([bonus] { bonus->OpenScreen(); });

    // Not a button: it only shows what runs.
    GameObject* icon = UiFactory::Node(scene, parts.hud, "BoostIcon",
                                       {BoostsBuilder::kColumnX, BoostsBuilder::kBoostY}, {100, 100});
    icon->AddComponent<Image>()->color = kHudColour;
    // The plate, like the picture on it, lets presses through to whatever lies beneath.
    icon->GetComponent<Image>()->raycastTarget = false;
    Image* picture = UiFactory::Picture(scene, icon, "Icon", {0, 14}, {60, 60}, Color::White());
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    Text* boostTimer = UiFactory::Label(scene, icon, "Timer", {0, -30}, {100, 36}, 28);
    // The whole group is hidden through its root, which the manager gets as runningIcon; the
    // picture and the timer inside stay active and appear with it.
    icon->SetActive(false);
    boosts->runningIcon = icon;
    boosts->boostIcon = picture;
    boosts->boostTimer = boostTimer;
}
}  // namespace

void BoostsBuilder::Build(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    const BoostContent& c = content.boosts;
    // Under the field when there is one, so the route moves with it; otherwise a root object, so
    // that the boost manager has a path in either case.
    GameObject* route = parts.field ? parts.field->CreateChild("UFORoute") : scene.CreateObject("UFORoute");
    EventPather* pather = route->AddComponent<EventPather>();
    pather->travelSpeed = c.travelSpeed;
    pather->constantDepth = c.constantDepth;

    BoostManager* boosts = scene.CreateObject("BoostManager")->AddComponent<BoostManager>();
    boosts->eventPath = pather;
    boosts->boostTemplates = c.templates;
    boosts->minDelay = c.minDelay;
    boosts->maxDelay = c.maxDelay;
    boosts->sightedText = c.texts.sighted;
    // Can be set only now, because the callback captures the manager made above. A tap opens the
    // boost window; the advert is a further press away.
    pather->onTap = [boosts] { boosts->OpenScreen(); };

    BonusManager* bonus = scene.CreateObject("BonusManager")->AddComponent<BonusManager>();
    bonus->texts = c.texts;

    // HUD and windows are independent of each other. Without one of them the managers still exist,
    // with the fields for those widgets left as they were constructed.
    if (parts.hud) BuildHud(scene, parts, boosts, bonus);
    if (parts.screens) {
        BuildBoostWindow(scene, parts, boosts);
        BuildBonusWindow(scene, parts, bonus);
    }
}

}  // namespace drift
