/*
 * Builds the VIP window's list and its rows in code from game objects, images, labels and a
 * button. Build fills in the VIPSlot's widget pointers as it makes each part and leaves the texts
 * to VIPSlot::Setup and Refresh; only the button's "UPGRADE" caption is fixed here.
 */
#include "rewards/VIPSlotPrefab.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/PrefabParts.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "rewards/VIPSlot.h"

namespace drift {

namespace {
constexpr Color kRowColour{0.13f, 0.12f, 0.22f, 0.95f};
constexpr Color kBuyColour{0.62f, 0.42f, 0.10f, 1};
constexpr Color kVipGold{1.0f, 0.82f, 0.30f, 1};
constexpr Color kDim{0.72f, 0.76f, 0.88f, 1};
}  // namespace

GameObject* VIPSlotPrefab::Build(Scene& scene, GameObject* parent) {
    const float w = kRowWidth, h = kRowHeight;
    GameObject* root = RectTransform::CreateChild(scene, parent, "VIPRow", {}, {w, h});
    root->AddComponent<Image>()->color = kRowColour;
    VIPSlot* slot = root->AddComponent<VIPSlot>();
    // Centre of the left-hand texts: with a row 1040 wide, -520 + 30 + 345 = -145. 345 is half the
    // 690 label width, so the labels start 30 inside the row's left edge and end at 200, short of
    // the button, which spans 240 to 500.
    const float textX = -w / 2 + 30 + 345;
    slot->nameText = PrefabParts::Label(scene, root, "Name", {textX, 65}, {690, 60}, 44, TextAlignment::Left);
    slot->nameText->color = kVipGold;
    slot->description =
        PrefabParts::Label(scene, root, "Description", {textX, 0}, {690, 60}, 32, TextAlignment::Left);
    slot->nextLevel =
        PrefabParts::Label(scene, root, "NextLevel", {textX, -60}, {690, 50}, 30, TextAlignment::Left);
    slot->nextLevel->color = kDim;

    GameObject* button =
        RectTransform::CreateChild(scene, root, "PurchaseButton", {w / 2 - 150, 0}, {260, 170});
    Image* background = button->AddComponent<Image>();
    background->color = kBuyColour;
    slot->purchaseButton = button->AddComponent<Button>();
    slot->purchaseButton->targetGraphic = background;
    PrefabParts::Label(scene, button, "Label", {0, 40}, {240, 50}, 34, TextAlignment::Center, "UPGRADE");
    slot->cost = PrefabParts::Label(scene, button, "Cost", {0, -30}, {240, 60}, 44, TextAlignment::Center);
    // The lambda holds a bare pointer to the slot, so the button must not outlive the row it sits
    // in.
    slot->purchaseButton->AddListener([slot] { slot->Purchase(); });
    return root;
}

GameObject* VIPSlotPrefab::BuildList(Scene& scene, GameObject* parent) {
    // kRowSpacing is only the starting height; fitHeight below lets the layout set it from the
    // rows.
    GameObject* list = RectTransform::CreateChild(scene, parent, "VIPList", {}, {kScreenWidth, kRowSpacing});
    auto* layout = list->AddComponent<LayoutGroup>();
    layout->type = LayoutType::Vertical;
    layout->childAlignment = ChildAlignment::UpperCenter;
    layout->spacing = kRowSpacing;
    layout->padding = {0, 0, kRowSpacing, kRowSpacing};
    layout->fitHeight = true;
    return list;
}

}  // namespace drift
