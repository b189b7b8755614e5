/*
 * Builds a ship panel's object tree in code and connects it to the ShipUpgrade component on its
 * root. Build places three columns and then the cover, storing in that component the labels and
 * controls it has to reach later, and binds the buttons at the end, when those pointers are set.
 * Labels made without a text stay empty, as Build does not refresh the panel. BuildList makes a
 * separate container without panels; they get there by passing it to Build as the parent.
 */
#include "fleet/ShipUpgradePrefab.h"

#include "fleet/ShipUpgrade.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace drift {

namespace {
constexpr Color kPanelColour{0.12f, 0.15f, 0.22f, 0.95f};
constexpr Color kCoverColour{0.05f, 0.06f, 0.09f, 0.9f};
constexpr Color kTrackColour{0.25f, 0.28f, 0.35f, 1};
constexpr Color kUpgradeColour{0.18f, 0.55f, 0.25f, 1};
constexpr Color kBuyColour{0.20f, 0.42f, 0.75f, 1};
constexpr Color kUnlockColour{0.80f, 0.58f, 0.15f, 1};

// Returns the Text rather than its object, so a caller can store it in a panel field or drop it
// when the caption is fixed.
Text* Label(Scene& scene, GameObject* parent, const char* name, Vec2 centre, Vec2 size, float fontSize,
            TextAlignment alignment = TextAlignment::Center, const char* text = "") {
    Text* t = RectTransform::CreateChild(scene, parent, name, centre, size)->AddComponent<Text>();
    t->fontSize = fontSize;
    t->alignment = alignment;
    t->SetText(text);
    return t;
}

// Image and Button share one object; the caller adds captions as its children, through
// gameObject().
Button* MakeButton(Scene& scene, GameObject* parent, const char* name, Vec2 centre, Vec2 size, Color colour) {
    GameObject* g = RectTransform::CreateChild(scene, parent, name, centre, size);
    Image* background = g->AddComponent<Image>();
    background->color = colour;
    Button* b = g->AddComponent<Button>();
    b->targetGraphic = background;
    return b;
}
}  // namespace

GameObject* ShipUpgradePrefab::Build(Scene& scene, GameObject* parent) {
    const float w = kPanelWidth, h = kPanelHeight;
    GameObject* root = RectTransform::CreateChild(scene, parent, "ShipUpgradePanel", {}, {w, h});
    root->AddComponent<Image>()->color = kPanelColour;
    ShipUpgrade* p = root->AddComponent<ShipUpgrade>();

    // Left column: the picture (tapped to put the ship in an outpost slot) and the stock.
    const float leftX = -w / 2 + 150;
    // Centres are offsets from the parent's centre, y up. With a width of 1040, leftX is -520 +
    // 150 = -370, so the icon spans -490 to -250.
    GameObject* icon = RectTransform::CreateChild(scene, root, "ShipIcon", {leftX, 30}, {240, 240});
    p->shipSprite = icon->AddComponent<Image>();
    p->shipSprite->preserveAspect = true;
    p->selection = icon->AddComponent<Button>();
    p->selection->targetGraphic = p->shipSprite;
    p->countText = Label(scene, root, "CountText", {leftX, -h / 2 + 40}, {240, 50}, 36);

    // Middle column: name, level, progress to the next boundary, the four stats.
    const float midX = -w / 2 + 300 + 220;
    // midX is -520 + 300 + 220 = 0, so this 440 wide column spans -220 to 220.
    p->shipName = Label(scene, root, "ShipName", {midX, h / 2 - 40}, {440, 60}, 48, TextAlignment::Left);
    p->levelText = Label(scene, root, "LevelText", {midX, h / 2 - 95}, {440, 44}, 34, TextAlignment::Left);
    GameObject* bar = RectTransform::CreateChild(scene, root, "NextBoost", {midX, h / 2 - 135}, {440, 20});
    bar->AddComponent<Image>()->color = kTrackColour;
    p->nextBoost = bar->AddComponent<Slider>();
    p->nextBoost->interactable = false;  // progress only, not a control
    GameObject* stats = RectTransform::CreateChild(scene, root, "Stats", {midX, -45}, {440, 200});
    // The rows are placed around the centre of Stats, not of the panel, 50 apart.
    p->speedText = Label(scene, stats, "SpeedText", {0, 75}, {440, 44}, 32, TextAlignment::Left);
    p->mineText = Label(scene, stats, "MineText", {0, 25}, {440, 44}, 32, TextAlignment::Left);
    p->capacityText = Label(scene, stats, "CapacityText", {0, -25}, {440, 44}, 32, TextAlignment::Left);
    p->efficiencyText = Label(scene, stats, "EfficiencyText", {0, -75}, {440, 44}, 32, TextAlignment::Left);

    // Right column: upgrade and buy.
    const float rightX = w / 2 - 150;
    // rightX is 520 - 150 = 370. This button spans y 5 to 145 and the buy button -155 to -15,
    // which leaves 20 between them.
    p->upgradeButton = MakeButton(scene, root, "UpgradeButton", {rightX, 75}, {260, 140}, kUpgradeColour);
    GameObject* upgrade = &p->upgradeButton->gameObject();
    Label(scene, upgrade, "Label", {0, 30}, {240, 50}, 34, TextAlignment::Center, "UPGRADE");
    p->upgradeCost = Label(scene, upgrade, "UpgradeCost", {0, -25}, {240, 50}, 36);
    p->buyButton = MakeButton(scene, root, "BuyButton", {rightX, -85}, {260, 140}, kBuyColour);
    GameObject* buy = &p->buyButton->gameObject();
    p->buyText = Label(scene, buy, "BuyText", {0, 30}, {240, 50}, 34);
    p->buyCost = Label(scene, buy, "BuyCost", {0, -25}, {240, 50}, 36);

    // The cover of a locked type; drawn last, so over everything else.
    p->unlockPanel = RectTransform::CreateChild(scene, root, "UnlockPanel", {}, {w, h});
    // The cover has the root's size and centre, so rightX gives the same column for the unlock
    // button inside it.
    p->unlockPanel->AddComponent<Image>()->color = kCoverColour;
    p->unlockButton =
        MakeButton(scene, p->unlockPanel, "UnlockButton", {rightX, 0}, {260, 160}, kUnlockColour);
    GameObject* unlock = &p->unlockButton->gameObject();
    Label(scene, unlock, "Label", {0, 35}, {240, 50}, 34, TextAlignment::Center, "UNLOCK");
    p->unlockCost = Label(scene, unlock, "UnlockCost", {0, -25}, {240, 50}, 36);

    // The lambdas hold a raw pointer to the panel component, so the buttons must not be pressed
    // after it is gone. Unlocking goes through Upgrade too, so that method has to handle a locked
    // type.
    p->selection->AddListener([p] { p->SelectShip(); });
    p->upgradeButton->AddListener([p] { p->Upgrade(); });
    p->unlockButton->AddListener([p] { p->Upgrade(); });
    p->buyButton->AddListener([p] { p->BuyShip(); });
    return root;
}

GameObject* ShipUpgradePrefab::BuildList(Scene& scene, GameObject* parent) {
    GameObject* list =
        RectTransform::CreateChild(scene, parent, "UpgradeList", {}, {kScreenWidth, kPanelSpacing});
    auto* layout = list->AddComponent<LayoutGroup>();
    layout->type = LayoutType::Vertical;
    layout->childAlignment = ChildAlignment::UpperCenter;
    layout->spacing = kPanelSpacing;
    // No side padding is needed: a 1040 wide panel centred in 1080 leaves 20 on either side. With
    // fitHeight, three panels come to 3 * 360 + 2 * 20 + 2 * 20 = 1160.
    layout->padding = {0, 0, kPanelSpacing, kPanelSpacing};
    layout->fitHeight = true;
    return list;
}

}  // namespace drift
