/*
 * Lays out the tutorial's objects on the canvas and wires the character's buttons to its
 * typewriter. Build adds the highlight pair first, then the banner, then the character, so the
 * character's tap blocker comes after the others among the canvas's children. Apart from the new
 * highlight screen, the roots are left inactive until something shows them. A tap on the blocker
 * skips the typing, a tap on NEXT continues, and continuing triggers the current stage of the
 * TutorialManager.
 */
#include "scene/TutorialViewBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "scene/MainSceneParts.h"
#include "scene/UiFactory.h"
#include "tutorial/HighlightScreen.h"
#include "tutorial/TutorialBanner.h"
#include "tutorial/TutorialCharacter.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/Typewriter.h"
#include "tutorial/UIFogTest.h"
#include "ui/AudioManager.h"

namespace drift {

namespace {

constexpr Color kPanel{0.07f, 0.09f, 0.17f, 0.96f};
constexpr Color kEdge{1.0f, 0.76f, 0.30f, 1};
constexpr Color kGoal{1.0f, 0.84f, 0.40f, 1};
constexpr Color kContinue{0.18f, 0.55f, 0.25f, 1};
constexpr float kBannerWidth = 760;
// Portrait, text and button are placed from this size, measured from the panel's centre: the left
// edge is at x = -420 and the bottom at y = -140.
constexpr Vec2 kPanelSize{840, 280};

void BuildHighlight(Scene& scene, GameObject* canvas) {
    GameObject* root = UiFactory::Fill(scene, canvas, "TutorialHighlight");
    UIFogTest* fog = root->AddComponent<UIFogTest>();
    fog->radius = UIFogTest::kNoHighlight;  // nothing highlighted until a stage asks

    GameObject* overlay = UiFactory::Fill(scene, canvas, "TutorialOverlay");
    HighlightScreen* older = overlay->AddComponent<HighlightScreen>();
    older->image = overlay->AddComponent<Image>();
    // Black at just over half opacity; with raycastTarget off, the dimmed interface below can
    // still be tapped.
    older->image->color = {0, 0, 0, 0.55f};
    older->image->raycastTarget = false;
    // ShowHighlight switches this object on when it is asked for a highlight it knows.
    overlay->SetActive(false);
}

void BuildBanner(Scene& scene, GameObject* canvas) {
    GameObject* root = UiFactory::Node(scene, canvas, "TutorialBanner", {0, TutorialViewBuilder::kBannerY},
                                       {kBannerWidth, 150});
    Image* back = root->AddComponent<Image>();
    back->color = kPanel;
    back->raycastTarget = false;
    LayoutGroup* layout = root->AddComponent<LayoutGroup>();
    layout->type = LayoutType::Vertical;
    layout->childAlignment = ChildAlignment::UpperCenter;
    layout->padding = {20, 20, 18, 22};
    layout->spacing = 8;
    // The parts shown differ from goal to goal, so the 150 given above is only a starting height.
    layout->fitHeight = true;

    TutorialBanner* banner = root->AddComponent<TutorialBanner>();
    // The 40 taken off the width leaves 20 on each side: 760 - 40 = 720.
    banner->beforeText = UiFactory::Label(scene, root, "Before", {}, {kBannerWidth - 40, 56}, 40);
    banner->image = UiFactory::Picture(scene, root, "Image", {}, {90, 90}, Color::White());
    banner->image->raycastTarget = false;
    banner->afterText = UiFactory::Label(scene, root, "After", {}, {kBannerWidth - 40, 56}, 44);
    banner->afterText->color = kGoal;
    banner->counterText = UiFactory::Label(scene, root, "Counter", {}, {kBannerWidth - 40, 46}, 36, "0/0");
    GameObject* bar = UiFactory::Node(scene, root, "FillBar", {}, {600, 24});
    banner->fillBar = bar->AddComponent<Slider>();
    // The bar only reports progress; the player must not be able to drag it.
    banner->fillBar->interactable = false;
    // The list's type is spelled out because the five pointers have different types and share only
    // the Component base. All parts start off, and TutorialBanner::SetupDisplay then switches on
    // those its display uses.
    for (Component* part : std::initializer_list<Component*>{banner->beforeText, banner->image, banner->afterText,
                                                             banner->counterText, banner->fillBar})
        part->gameObject().SetActive(false);
    root->SetActive(false);
}

void BuildCharacter(Scene& scene, GameObject* canvas) {
    GameObject* root = UiFactory::Fill(scene, canvas, "TutorialCharacter");
    TutorialCharacter* character = root->AddComponent<TutorialCharacter>();
    // The character gets its sound through this hook, so the link to AudioManager is made here.
    character->playSound = [](const std::string& key) { AudioManager::Play(key, 1); };

    // Under the panel, over everything else: while a line types, a tap anywhere finishes it.
    Button* blocker = UiFactory::MakeButton(scene, root, "Blocker", {}, {1080, 1920}, {0, 0, 0, 0});
    // Replaces the 1080x1920 rectangle above, so the blocker covers its parent even when the
    // canvas has another shape. Its image is fully clear but is left as a raycast target, since it
    // exists to catch taps.
    blocker->gameObject().GetComponent<RectTransform>()->StretchToParent();

    GameObject* panel = UiFactory::Node(scene, root, "Panel", {0, TutorialViewBuilder::kPanelY}, kPanelSize);
    Image* box = panel->AddComponent<Image>();
    box->color = kPanel;
    // The edge of the box: a thin frame in the banner's gold.
    UiFactory::Picture(scene, panel, "Edge", {0, kPanelSize.y / 2 - 3}, {kPanelSize.x, 6}, kEdge)->raycastTarget = false;
    // Centre at x = -420 + 100 = -320, so the 150-wide disc ends at -245, 30 short of where the
    // text begins.
    GameObject* portrait = UiFactory::Node(scene, panel, "Portrait", {-kPanelSize.x / 2 + 100, 10}, {150, 150});
    Image* disc = portrait->AddComponent<Image>();
    disc->color = {0.16f, 0.22f, 0.36f, 1};
    disc->sprite = "circle";
    disc->raycastTarget = false;
    UiFactory::Picture(scene, portrait, "Face", {}, {130, 130}, Color::White(), "pilot")->raycastTarget = false;

    // The 610-wide box centred on x = 90 runs from -215 to 395, clear of the portrait on the left
    // and inside the panel's right edge at 420.
    Text* line = UiFactory::Label(scene, panel, "Text", {90, 10}, {kPanelSize.x - 230, kPanelSize.y - 50}, 40);
    line->alignment = TextAlignment::Left;
    line->raycastTarget = false;
    Typewriter* typewriter = line->gameObject().AddComponent<Typewriter>();
    typewriter->text = line;
    // Centred at (310, -130) and 80 high, the button reaches down to -170 and so hangs 30 below
    // the panel's bottom edge.
    Button* next = UiFactory::MakeButton(scene, panel, "ContinueButton", {kPanelSize.x / 2 - 110, -kPanelSize.y / 2 + 10},
                                         {190, 80}, kContinue, "NEXT", 38);
    next->gameObject().SetActive(false);
    // The typewriter is given both objects so that it can switch them itself; they start inactive
    // because no line is being typed yet.
    typewriter->continueButton = &next->gameObject();
    typewriter->uiBlocker = &blocker->gameObject();
    blocker->gameObject().SetActive(false);
    // Both listeners hold a bare typewriter pointer. It sits under the same root as the two
    // buttons, so keep them together if the tree is rearranged.
    blocker->AddListener([typewriter] { typewriter->Skip(); });
    next->AddListener([typewriter] { typewriter->Continue(); });
    // Reading on ends the line's stage, as a scene callback would (its trigger callbacks run too).
    typewriter->onContinue.Subscribe([] {
        // The manager is looked up at each tap, not captured; with none in the scene, the line
        // still continues and no stage is triggered.
        if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->TriggerCurrentStage();
    });

    character->typewriter = typewriter;
    character->displayText = line;
    character->panel = panel;
    root->SetActive(false);
}

}  // namespace

void TutorialViewBuilder::Build(Scene& scene, MainSceneParts& parts) {
    // Without a canvas there is nothing to attach to, and the whole presentation is left out.
    if (!parts.canvas) return;
    BuildHighlight(scene, parts.canvas);
    BuildBanner(scene, parts.canvas);
    BuildCharacter(scene, parts.canvas);
}

}  // namespace drift
