/*
 * Builds the achievement row and the vertical list that holds such rows, entirely in code. Build
 * creates the objects, stores pointers to them in the row's AchievementSlot and connects the claim
 * button to it. The row comes out without data: the description, current and reward labels are
 * filled by AchievementSlot::Setup, and the star places are cut to the achievement's tiers by
 * SetTierCount.
 */
#include "records/AchievementSlotPrefab.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/PrefabParts.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "records/AchievementSlot.h"

namespace drift {

namespace {
constexpr Color kRowColour{0.12f, 0.15f, 0.22f, 0.95f};
constexpr Color kStarPlace{0.30f, 0.32f, 0.40f, 1};
constexpr Color kStarLit{1.0f, 0.82f, 0.25f, 1};
constexpr Color kClaimColour{0.18f, 0.55f, 0.25f, 1};
constexpr Color kRewardColour{0.55f, 0.90f, 1.0f, 1};
}  // namespace

GameObject* AchievementSlotPrefab::Build(Scene& scene, GameObject* parent) {
    const float w = kRowWidth, h = kRowHeight;
    GameObject* root = RectTransform::CreateChild(scene, parent, "AchievementRow", {}, {w, h});
    root->AddComponent<Image>()->color = kRowColour;
    AchievementSlot* slot = root->AddComponent<AchievementSlot>();

    // Half of the labels' width of 680 is 340, so their left edge lies 30 in from the row's left
    // edge. A change to that width must be made here as well.
    const float textX = -w / 2 + 30 + 340;
    slot->description =
        PrefabParts::Label(scene, root, "Description", {textX, 50}, {680, 70}, 40, TextAlignment::Left);
    slot->current =
        PrefabParts::Label(scene, root, "Current", {textX, -10}, {680, 50}, 36, TextAlignment::Left);
    slot->current->color = Color{0.75f, 0.80f, 0.90f, 1};

    GameObject* stars = RectTransform::CreateChild(scene, root, "Stars", {textX, -70}, {680, 56});
    for (int i = 0; i < kStars; ++i) {
        const std::string name = "Star" + std::to_string(i);
        // -340 is the left edge of the 680 wide strip and 28 is half a star. Star 0 is centred at
        // -312 and star 1 at -248, which leaves a gap of 8 between stars 56 wide.
        Image* place = PrefabParts::Picture(scene, stars, name.c_str(), {-340 + 28 + 64.0f * float(i), 0},
                                            {56, 56}, kStarPlace, "star");
        // The lit star is a child of its place and covers it exactly, so hiding the place hides
        // both.
        Image* lit = PrefabParts::Picture(scene, &place->gameObject(), "Lit", {}, {56, 56}, kStarLit, "star");
        // Both lists are filled in step, so index i means the same tier in SetTierCount and in
        // Setup.
        slot->starFrames.push_back(&place->gameObject());
        slot->stars.push_back(&lit->gameObject());
    }

    // The button is 260 wide, so a centre 150 from the right edge leaves a margin of 20.
    const float rightX = w / 2 - 150;
    GameObject* button = RectTransform::CreateChild(scene, root, "ClaimButton", {rightX, 0}, {260, 170});
    Image* background = button->AddComponent<Image>();
    background->color = kClaimColour;
    slot->claimButton = button->AddComponent<Button>();
    // Gives the button the background as the graphic it acts on.
    slot->claimButton->targetGraphic = background;
    PrefabParts::Label(scene, button, "Label", {0, 40}, {240, 50}, 36, TextAlignment::Center, "CLAIM");
    slot->reward =
        PrefabParts::Label(scene, button, "Reward", {-25, -30}, {170, 60}, 44, TextAlignment::Center);
    // Matches the gem icon below, so a reward that can be claimed has the icon's colour; Setup
    // switches the text to kShortColor while the statistic falls short.
    slot->activeColor = kRewardColour;
    PrefabParts::Picture(scene, button, "GemIcon", {80, -30}, {50, 50}, kRewardColour, "gem");
    // The captured pointer stays valid as long as the row does: the slot sits on the row's root
    // and the button is a child of it.
    slot->claimButton->AddListener([slot] { slot->Claim(); });
    return root;
}

GameObject* AchievementSlotPrefab::BuildList(Scene& scene, GameObject* parent) {
    // Starts only one row spacing high; with fitHeight set, the height is left to the layout.
    GameObject* list =
        RectTransform::CreateChild(scene, parent, "AchievementList", {}, {kScreenWidth, kRowSpacing});
    auto* layout = list->AddComponent<LayoutGroup>();
    layout->type = LayoutType::Vertical;
    layout->childAlignment = ChildAlignment::UpperCenter;
    layout->spacing = kRowSpacing;
    // Adds one spacing at two opposite sides, the same distance as between rows.
    layout->padding = {0, 0, kRowSpacing, kRowSpacing};
    layout->fitHeight = true;
    return list;
}

}  // namespace drift
