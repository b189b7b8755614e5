/*
 * Assembles the advert side of the scene in one pass: the hub with its three network managers, the
 * canvas with the house advert and the sponsor reel, and the test controls in the developer
 * window. Each screen is a root that holds its component and a Panel below it, and just the Panel
 * is switched off at the end, so the component's object stays active while nothing shows. Buttons
 * call straight into the component on their screen's root. The hub is made first and gets its
 * house advert by name once that screen exists. The developer part is skipped when its window is
 * absent.
 */
#include "scene/AdvertsBuilder.h"

#include <functional>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/VideoPlayer.h"
#include "rewards/AdHub.h"
#include "rewards/AdTestPanel.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/GenericAdManager.h"
#include "rewards/SecondNetworkAdManager.h"
#include "rewards/SponsorReelArt.h"
#include "rewards/SponsorReelScreen.h"
#include "rewards/TestAd.h"
#include "rewards/ThirdNetworkAdManager.h"
#include "scene/HudBuilder.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneContent.h"
#include "scene/UiFactory.h"
#include "ui/AudioManager.h"
#include "ui/UIManager.h"

namespace drift {

namespace {
constexpr Color kBackdrop{0.016f, 0.022f, 0.055f, 1};
constexpr Color kCard{0.075f, 0.100f, 0.175f, 1};
constexpr Color kDim{0.62f, 0.68f, 0.80f, 1};
constexpr Color kBody{0.86f, 0.90f, 0.97f, 1};
constexpr Color kCloseColour{0.20f, 0.24f, 0.34f, 1};
constexpr Color kTestColour{0.16f, 0.36f, 0.62f, 1};
constexpr Color kDeveloperColour{0.45f, 0.22f, 0.22f, 1};
// Positions are measured from the canvas centre with y upwards, so the top edge is half the
// height: 960 on the 1920 canvas.
constexpr float kTop = HudBuilder::kHeight / 2;

// Gives each manager a root object of its own and returns the component, so the caller can wire it
// into the hub in the same line.
template <typename T>
T* Manager(Scene& scene, const char* name) {
    return scene.CreateObject(name)->AddComponent<T>();
}

// Does nothing when there is no audio manager. It is a plain function without state, so its
// address can be handed to TestAd as a callback.
void TempMute(bool mute) {
    if (AudioManager* audio = AudioManager::Instance()) audio->TempMute(mute);
}

// While an advert covers the game: its sound off, the back key held from the screens below (which
// also keeps the camera still); afterwards the back key is as it was.
std::function<void(bool)> AdvertCovers() {
    // Held through a shared pointer because a std::function may be copied: each copy must see the
    // same remembered value, or the closing call could restore a state that another copy saved.
    auto heldBefore = std::make_shared<bool>(false);
    return [heldBefore](bool covering) {
        TempMute(covering);
        UIManager* ui = UIManager::Instance();
        if (!ui) return;
        // The old state has to be read before the hold is set. If the key was already held,
        // heldBefore is true and the closing call sets false || true, so it stays held; otherwise
        // it is released. Calls must come in pairs, true then false: a second true in a row would
        // remember the advert's own hold as the earlier state.
        if (covering) *heldBefore = ui->BlockBack();
        ui->SetBlockBack(covering || *heldBefore);
    };
}
}  // namespace

void AdvertsBuilder::Build(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    AdHub* hub = Manager<AdHub>(scene, "AdHub");
    hub->mainNetworkAd = Manager<GenericAdManager>(scene, "GenericAdManager");
    hub->secondNetworkAd = Manager<SecondNetworkAdManager>(scene, "SecondNetworkAdManager");
    hub->thirdNetworkAd = Manager<ThirdNetworkAdManager>(scene, "ThirdNetworkAdManager");
    hub->deviceSettings.mainNetworkAd.enabled = true;
    hub->deviceSettings.mainNetworkAd.probabilityWeight = 1;
    // A copy of the device settings as they stand here, so the main network must be enabled and
    // weighted above this line for the editor to get the same choice. A later change to one set
    // does not reach the other.
    hub->editorSettings = hub->deviceSettings;

    GameObject* canvas = scene.CreateObject("AdvertCanvas");
    canvas->AddComponent<RectTransform>()->size = {HudBuilder::kWidth, HudBuilder::kHeight};
    // Placing the canvas at half its size, (540, 960), puts its lower left corner at the origin,
    // while its children keep counting from the centre.
    canvas->localPosition = {HudBuilder::kWidth / 2, HudBuilder::kHeight / 2, 0};
    BuildHouseAdvert(scene, content, canvas);
    // Needs BuildHouseAdvert to have run, and the name to match the one given there: the result of
    // Find is used without a null check.
    hub->orvoAd = canvas->Find("HouseAdvert")->GetComponent<TestAd>();
    BuildSponsorReel(scene, content, canvas);
    BuildDeveloperTools(scene, parts);
}

// Builds the house advert from the content's advert list and target address. Unlike the sponsor
// reel it is given the bare mute callback, so the back key is not touched through it.
void AdvertsBuilder::BuildHouseAdvert(Scene& scene, const SceneContent& content, GameObject* canvas) {
    GameObject* root = UiFactory::Fill(scene, canvas, "HouseAdvert");
    TestAd* ad = root->AddComponent<TestAd>();
    ad->orvoAds = content.adverts.houseAdverts;
    ad->targetURL = content.adverts.houseTargetURL;
    ad->videoPlayer = root->AddComponent<VideoPlayer>();
    ad->tempMute = &TempMute;

    GameObject* panel = UiFactory::Fill(scene, root, "Panel");
    // The backdrop stays a raycast target, unlike the pictures laid over it.
    panel->AddComponent<Image>()->color = kBackdrop;
    UiFactory::Picture(scene, panel, "Video", {0, 120}, {1000, 562}, {0.10f, 0.12f, 0.18f, 1}, "play")->raycastTarget = false;
    // Centred at y 860 and 120 wide, the button spans x 390 to 510, which leaves 30 units to the
    // right edge at 540.
    Button* close = UiFactory::MakeButton(scene, panel, "CloseButton", {450, kTop - 100}, {120, 120}, kCloseColour);
    // The ring and the cross are children of the button but take no presses, so the button's own
    // area is what gets hit. The ring is made before the cross to lie beneath it, and its radial
    // fill shows a part as an arc.
    Image* fill = UiFactory::Picture(scene, &close->gameObject(), "Fill", {}, {120, 120}, {1, 1, 1, 0.9f}, "ring");
    fill->fillMethod = FillMethod::Radial360;
    fill->raycastTarget = false;
    UiFactory::Picture(scene, &close->gameObject(), "Cross", {}, {56, 56}, Color::White(), "cross")->raycastTarget = false;
    Button* target = UiFactory::MakeButton(scene, panel, "TargetButton", {0, -560}, {640, 150}, kTestColour, "GET THE APP", 52);
    close->AddListener([ad] { ad->CloseButton(); });
    target->AddListener([ad] { ad->TargetButton(); });
    ad->panel = panel;
    ad->closeButton = close;
    ad->closeFill = fill;
    ad->targetButton = target;
    panel->SetActive(false);
}

// Builds the reel's screen: a top bar, a card with art and texts, and a progress bar below. Most
// texts are made empty here, since the screen receives the cards and texts as data and the labels
// as places to put them.
void AdvertsBuilder::BuildSponsorReel(Scene& scene, const SceneContent& content, GameObject* canvas) {
    GameObject* root = UiFactory::Fill(scene, canvas, "SponsorReel");
    SponsorReelScreen* screen = root->AddComponent<SponsorReelScreen>();
    screen->cards = content.adverts.sponsorCards;
    screen->texts = content.adverts.reelTexts;
    // Every call of AdvertCovers makes a fresh remembered state, so this screen shares its
    // back-key memory with no other.
    screen->onShowing = AdvertCovers();

    GameObject* panel = UiFactory::Fill(scene, root, "Panel");
    panel->AddComponent<Image>()->color = kBackdrop;  // takes every press: nothing below is reachable

    // One height for the whole top bar, 870. Along it the label ends at x 100, the ring spans 275
    // to 385 and the close button 416 to 520, so a wider ring would soon touch the button.
    const float barY = kTop - 90;
    Text* label = UiFactory::Label(scene, panel, "Label", {-200, barY}, {600, 70}, 34);
    label->alignment = TextAlignment::Left;
    label->color = kDim;
    Image* ring = UiFactory::Picture(scene, panel, "Ring", {330, barY}, {110, 110}, Color::White(), "ring");
    ring->fillMethod = FillMethod::Radial360;
    ring->raycastTarget = false;
    Text* countdown = UiFactory::Label(scene, panel, "Countdown", {330, barY}, {110, 110}, 46);
    // Ring, countdown and done mark share one centre, so whatever is active among them is drawn in
    // the same spot, later ones on top.
    Image* done = UiFactory::Picture(scene, panel, "DoneMark", {330, barY}, {64, 64}, Color::White(), "check");
    done->raycastTarget = false;
    Button* close = UiFactory::MakeButton(scene, panel, "CloseButton", {468, barY}, {104, 104}, kCloseColour);
    UiFactory::Picture(scene, &close->gameObject(), "Cross", {}, {50, 50}, Color::White(), "cross")->raycastTarget = false;
    close->AddListener([screen] { screen->CloseReel(); });

    GameObject* card = UiFactory::Node(scene, panel, "Card", {0, 60}, {980, 1440});
    Image* cardImage = card->AddComponent<Image>();
    cardImage->color = kCard;
    // Presses on the card fall through to the panel's backdrop, which takes them.
    cardImage->raycastTarget = false;
    // Children of the card count from its centre, at y 60 in the panel. The art reaches down to
    // -90 in card units and the title starts at -110, so a taller art node would run into it.
    GameObject* artNode = UiFactory::Node(scene, card, "Art", {0, 300}, {920, 780});
    SponsorReelArt* art = artNode->AddComponent<SponsorReelArt>();
    Text* title = UiFactory::Label(scene, card, "Title", {0, -170}, {920, 120}, 80);
    Text* tagline = UiFactory::Label(scene, card, "Tagline", {0, -270}, {920, 70}, 44);
    Text* body = UiFactory::Label(scene, card, "Body", {0, -500}, {900, 320}, 38);
    body->color = kBody;

    Text* hint = UiFactory::Label(scene, panel, "Hint", {0, -755}, {1000, 70}, 38);
    hint->color = kDim;
    Image* back = UiFactory::Picture(scene, panel, "ProgressBack", {0, -835}, {900, 16}, {1, 1, 1, 0.12f});
    back->raycastTarget = false;
    // Same centre and size as the faint track, and made after it so that it covers it; the
    // horizontal fill then shows progress as a share of the track's width.
    Image* progress = UiFactory::Picture(scene, panel, "Progress", {0, -835}, {900, 16}, Color::White());
    progress->raycastTarget = false;
    progress->fillMethod = FillMethod::Horizontal;

    screen->panel = panel;
    screen->label = label;
    screen->title = title;
    screen->tagline = tagline;
    screen->body = body;
    screen->countdown = countdown;
    screen->ring = ring;
    screen->doneMark = done;
    screen->hint = hint;
    screen->progress = progress;
    screen->closeButton = close;
    screen->art = art;
    panel->SetActive(false);
}

// Needs the developer window to be built already, since it is found by name. Without screens or
// that window it returns and the adverts themselves are unaffected.
void AdvertsBuilder::BuildDeveloperTools(Scene& scene, MainSceneParts& parts) {
    GameObject* window = parts.screens ? parts.screens->Find("DeveloperWindow") : nullptr;
    if (!window) return;
    GameObject* root = UiFactory::Node(scene, window, "AdTest", {0, 300}, {1000, 900});
    AdTestPanel* panel = root->AddComponent<AdTestPanel>();
    UiFactory::Label(scene, root, "AdvertsHeading", {0, 380}, {900, 80}, 48, "ADVERTS");
    panel->deviceText = UiFactory::Label(scene, root, "DeviceText", {0, 300}, {960, 60}, 32);
    panel->deviceText->color = kDim;
    Button* test = UiFactory::MakeButton(scene, root, "TestAdvertButton", {0, 180}, {560, 130}, kTestColour, "TEST ADVERT", 46);
    test->AddListener([panel] { panel->TestAdvert(); });
    panel->resultText = UiFactory::Label(scene, root, "ResultText", {0, 70}, {900, 70}, 40);

    UiFactory::Label(scene, root, "AnalyticsHeading", {0, -90}, {900, 80}, 48, "ANALYTICS");
    Button* developer = UiFactory::MakeButton(scene, root, "DeveloperDeviceButton", {0, -210}, {760, 130},
                                              kDeveloperColour, "MARK AS DEVELOPER DEVICE", 40);
    // The manager is looked up at each press instead of being captured, so it need not exist while
    // the scene is built; a press without one does nothing.
    developer->AddListener([] {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->SetMeToBeDeveloper();
    });
    panel->analyticsText = UiFactory::Label(scene, root, "AnalyticsText", {0, -330}, {960, 60}, 34);
    panel->analyticsText->color = kDim;
}

}  // namespace drift
