#include "fleet/ShipUpgradePrefab.h"

#include "fleet/ShipUpgrade.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace drift {

namespace {
// A child placed by its centre relative to the parent's centre (reference pixels, y up).
GameObject* Node(Scene& scene, GameObject* parent, const char* name, Vec2 centre, Vec2 size) {
    GameObject* g = scene.CreateObject(name, parent);
    auto* rect = g->AddComponent<RectTransform>();
    rect->SetAnchoredPosition(centre);
    rect->size = size;
    return g;
}

Text* Label(Scene& scene, GameObject* parent, const char* name, Vec2 centre, Vec2 size, const char* text = "") {
    Text* t = Node(scene, parent, name, centre, size)->AddComponent<Text>();
    t->SetText(text);
    return t;
}

Button* MakeButton(Scene& scene, GameObject* parent, const char* name, Vec2 centre, Vec2 size, Color colour) {
    GameObject* g = Node(scene, parent, name, centre, size);
    g->AddComponent<Image>()->color = colour;
    return g->AddComponent<Button>();
}

constexpr Color kPanelColour{0.12f, 0.15f, 0.22f, 0.95f};
constexpr Color kCoverColour{0.05f, 0.06f, 0.09f, 0.92f};
constexpr Color kUpgradeColour{0.18f, 0.55f, 0.25f, 1};
constexpr Color kBuyColour{0.20f, 0.42f, 0.75f, 1};
constexpr Color kUnlockColour{0.80f, 0.58f, 0.15f, 1};
}  // namespace

Vec2 ShipUpgradePrefab::ListPosition(int shipIndex) {
    float step = kPanelHeight + kPanelSpacing;
    return {0, -(kPanelSpacing + kPanelHeight / 2 + step * float(shipIndex))};
}

GameObject* ShipUpgradePrefab::Build(Scene& scene, GameObject* parent) {
    const float w = kPanelWidth, h = kPanelHeight;
    GameObject* root = Node(scene, parent, "ShipUpgradePanel", ListPosition(0), {w, h});
    auto* rootRect = root->GetComponent<RectTransform>();
    rootRect->anchorMin = rootRect->anchorMax = {0.5f, 1.0f};
    root->AddComponent<Image>()->color = kPanelColour;
    ShipUpgrade* p = root->AddComponent<ShipUpgrade>();

    // Left column: picture (tap to pick the ship for an outpost slot) and stock.
    GameObject* icon = Node(scene, root, "ShipIcon", {-w / 2 + 150, 30}, {240, 240});
    p->shipSprite = icon->AddComponent<Image>();
    p->selection = icon->AddComponent<Button>();
    p->countText = Label(scene, root, "CountText", {-w / 2 + 150, -h / 2 + 40}, {240, 50});

    // Middle column: name, level, progress to the next boundary, the four stats.
    const float midX = -w / 2 + 300 + 220;
    p->shipName = Label(scene, root, "ShipName", {midX, h / 2 - 40}, {440, 60});
    p->levelText = Label(scene, root, "LevelText", {midX, h / 2 - 95}, {440, 44});
    p->nextBoost = Node(scene, root, "NextBoost", {midX, h / 2 - 135}, {440, 20})->AddComponent<Slider>();
    GameObject* stats = Node(scene, root, "Stats", {midX, -45}, {440, 200});
    p->speedText = Label(scene, stats, "SpeedText", {0, 75}, {440, 44});
    p->mineText = Label(scene, stats, "MineText", {0, 25}, {440, 44});
    p->capacityText = Label(scene, stats, "CapacityText", {0, -25}, {440, 44});
    p->efficiencyText = Label(scene, stats, "EfficiencyText", {0, -75}, {440, 44});

    // Right column: upgrade and buy buttons.
    const float rightX = w / 2 - 150;
    p->upgradeButton = MakeButton(scene, root, "UpgradeButton", {rightX, 70}, {260, 140}, kUpgradeColour);
    Label(scene, &p->upgradeButton->gameObject(), "Label", {0, 30}, {240, 50}, "UPGRADE");
    p->upgradeCost = Label(scene, &p->upgradeButton->gameObject(), "UpgradeCost", {0, -25}, {240, 50});
    p->buyButton = MakeButton(scene, root, "BuyButton", {rightX, -90}, {260, 140}, kBuyColour);
    p->buyText = Label(scene, &p->buyButton->gameObject(), "BuyText", {0, 30}, {240, 50});
    p->buyCost = Label(scene, &p->buyButton->gameObject(), "BuyCost", {0, -25}, {240, 50});

    // Cover while the type is locked.
    p->unlockPanel = Node(scene, root, "UnlockPanel", {}, {w, h});
    p->unlockPanel->AddComponent<Image>()->color = kCoverColour;
    p->unlockButton = MakeButton(scene, p->unlockPanel, "UnlockButton", {rightX, 0}, {260, 160}, kUnlockColour);
    Label(scene, &p->unlockButton->gameObject(), "Label", {0, 35}, {240, 50}, "UNLOCK");
    p->unlockCost = Label(scene, &p->unlockButton->gameObject(), "UnlockCost", {0, -25}, {240, 50});

    p->selection->onClick.Subscribe([p] { p->SelectShip(); });
    p->upgradeButton->onClick.Subscribe([p] { p->Upgrade(); });
    p->unlockButton->onClick.Subscribe([p] { p->Upgrade(); });
    p->buyButton->onClick.Subscribe([p] { p->BuyShip(); });
    return root;
}

}  // namespace drift
