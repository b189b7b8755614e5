/*
 * Builds the readability screen, with its size steps and two switches, and adds a button to the
 * options screen that opens it. Build needs an OptionsMenu already in the scene and the screens
 * parent; lacking either, it adds nothing. Row makes a captioned strip and Switch puts two pills
 * on it, writing their pointers into the ReadabilityMenu, whose methods the listeners call.
 */
#include "scene/ReadabilityBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/HudBuilder.h"
#include "scene/MainSceneParts.h"
#include "scene/UiFactory.h"
#include "ui/OptionsMenu.h"
#include "ui/ReadabilityMenu.h"

namespace drift {

namespace {
constexpr Color kRowColour{0.12f, 0.15f, 0.22f, 0.95f};
constexpr Color kOnColour{0.20f, 0.62f, 0.36f, 1};
constexpr Color kOffColour{0.30f, 0.33f, 0.42f, 1};
constexpr Color kStepColour{0.16f, 0.36f, 0.62f, 1};
constexpr Color kLinkColour{0.30f, 0.22f, 0.50f, 1};
constexpr Color kMuted{0.70f, 0.75f, 0.85f, 1};
constexpr float kTop = HudBuilder::kHeight / 2;

GameObject* Row(Scene& scene, GameObject* root, const std::string& name, float y, const std::string& caption) {
    GameObject* row = UiFactory::Node(scene, root, name, {0, y}, {960, 140});
    row->AddComponent<Image>()->color = kRowColour;
    // The caption runs from x -450 to 50 in a row that reaches from -480 to 480, which leaves the
    // right end to the switch. Left alignment makes captions of different lengths start at one
    // edge.
    Text* label = UiFactory::Label(scene, row, "Caption", {-200, 0}, {500, 90}, 46, caption);
    label->alignment = TextAlignment::Left;
    label->raycastTarget = false;
    return row;
}

// An ON/OFF switch at the row's right end showing one of its two pills.
Button* Switch(Scene& scene, GameObject* row, GameObject*& on, GameObject*& off) {
    // on and off are references to pointers, so the assignments below fill the menu's own fields.
    // Hiding the On pill makes a new switch read OFF until its state is set. The button is
    // returned so that the caller can attach the right toggle.
    const UiFactory::Switch s =
        UiFactory::MakeSwitch(scene, row, {"On", kOnColour, "ON"}, {"Off", kOffColour, "OFF"});
    on = s.first;
    off = s.second;
    on->SetActive(false);
    return s.button;
}
}  // namespace

void ReadabilityBuilder::Build(Scene& scene, MainSceneParts& parts) {
    OptionsMenu* options = scene.Instance<OptionsMenu>();
    if (!options || !parts.screens) return;

    GameObject* node = UiFactory::Fill(scene, parts.screens, "ReadabilityScreen");
    ReadabilityMenu* menu = node->AddComponent<ReadabilityMenu>();
    UiFactory::ScreenFrame(scene, menu, "READABILITY");

    // The size: its caption above, a step down, the size and a step up below, so the longest size
    // line ("90 % (75 % FITS)") has the row's width.
    GameObject* scale = UiFactory::Node(scene, node, "Scale", {0, 330}, {960, 250});
    scale->AddComponent<Image>()->color = kRowColour;
    Text* caption = UiFactory::Label(scene, scale, "Caption", {0, 65}, {900, 80}, 46, "INTERFACE SIZE");
    caption->raycastTarget = false;
    Button* down = UiFactory::MakeButton(scene, scale, "Down", {-390, -45}, {120, 110}, kStepColour, "-", 60);
    Button* up = UiFactory::MakeButton(scene, scale, "Up", {390, -45}, {120, 110}, kStepColour, "+", 60);
    // The value spans x -310 to 310 and the step buttons begin at 330 on either side, which leaves
    // a gap of 20.
    menu->scaleLabel = UiFactory::Label(scene, scale, "Value", {0, -45}, {620, 90}, 50, "100 %");
    menu->scaleLabel->raycastTarget = false;
    menu->scaleDown = &down->gameObject();
    menu->scaleUp = &up->gameObject();
    down->AddListener([menu] { menu->ScaleDown(); });
    up->AddListener([menu] { menu->ScaleUp(); });

    // Rows are 140 high, so this one covers y 30 to 170 and the next -140 to 0. Moving one means
    // checking its neighbours.
    Switch(scene, Row(scene, node, "Contrast", 100, "HIGH CONTRAST"), menu->contrastOn, menu->contrastOff)
        ->AddListener([menu] { menu->ToggleHighContrast(); });
    Switch(scene, Row(scene, node, "Motion", -70, "REDUCED MOTION"), menu->motionOn, menu->motionOff)
        ->AddListener([menu] { menu->ToggleReducedMotion(); });

    Text* note = UiFactory::Label(scene, node, "Note", {0, -300}, {960, 200}, 36,
                                  "High contrast: light text on a dark backing.\nReduced motion: quicker coin and gem flights,\n"
                                  "screens that do not grow, no light streaks.");
    note->color = kMuted;
    note->raycastTarget = false;
    UiFactory::Label(scene, node, "Kept", {0, -kTop + 140}, {960, 120}, 34, "Kept on this device.")->color = kMuted;
    node->SetActive(false);

    Button* open = UiFactory::MakeButton(scene, &options->gameObject(), "ReadabilityButton", {0, -550}, {760, 130},
                                         kLinkColour, "READABILITY", 48);
    open->AddListener([menu] { menu->Open(); });
}

}  // namespace drift
