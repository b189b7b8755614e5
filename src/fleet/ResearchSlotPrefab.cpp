/*
 * Assembles the widgets of a research row and of the list that stacks the rows. Build makes the
 * root with its ResearchSlot, hangs icon, labels and button beneath it, and stores each one in the
 * slot field that the slot later writes through. The labels get their item's texts only when
 * SetupFromResearch runs on the finished row.
 */
#include "fleet/ResearchSlotPrefab.h"

#include "fleet/ResearchSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/PrefabParts.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace drift {

namespace {
constexpr Color kRowColour{0.12f, 0.15f, 0.22f, 0.95f};
constexpr Color kButtonColour{0.18f, 0.55f, 0.25f, 1};
constexpr Color kTimeColour{0.75f, 0.85f, 1.0f, 1};
}  // namespace

GameObject* ResearchSlotPrefab::Build(Scene& scene, GameObject* parent) {
    const float w = kRowWidth, h = kRowHeight;
    GameObject* root = RectTransform::CreateChild(scene, parent, "ResearchSlot", {}, {w, h});
    root->AddComponent<Image>()->color = kRowColour;
    ResearchSlot* s = root->AddComponent<ResearchSlot>();

    // Offsets run from the row's centre. With w = 1040 the icon sits at -420 and spans -500 to
    // -340, 20 pixels inside the left edge; the texts span -320 to 180 and the button 240 to 500.
    s->displayImage =
        RectTransform::CreateChild(scene, root, "Icon", {-w / 2 + 100, 0}, {160, 160})->AddComponent<Image>();
    s->displayImage->preserveAspect = true;
    s->displayImage->raycastTarget = false;
    const float textX = -w / 2 + 200 + 250;
    s->researchTitle =
        PrefabParts::Label(scene, root, "Title", {textX, 60}, {500, 60}, 44, TextAlignment::Left);
    s->researchDescription =
        PrefabParts::Label(scene, root, "Description", {textX, -5}, {500, 60}, 32, TextAlignment::Left);
    s->levelText =
        PrefabParts::Label(scene, root, "LevelText", {textX, -65}, {500, 44}, 30, TextAlignment::Left);

    s->researchButton =
        RectTransform::CreateChild(scene, root, "ResearchButton", {w / 2 - 150, 0}, {260, 170})
            ->AddComponent<Button>();
    Image* background = s->researchButton->gameObject().AddComponent<Image>();
    background->color = kButtonColour;
    s->researchButton->targetGraphic = background;
    GameObject* button = &s->researchButton->gameObject();
    s->costText =
        PrefabParts::Label(scene, button, "CostText", {0, 30}, {240, 60}, 44, TextAlignment::Center);
    s->timeText =
        PrefabParts::Label(scene, button, "TimeText", {0, -35}, {240, 50}, 34, TextAlignment::Center);
    s->timeText->color = kTimeColour;
    // The listener holds a bare pointer to the slot, so the slot must live as long as the button;
    // both belong to the same row.
    s->researchButton->AddListener([s] { s->Research(); });
    return root;
}

GameObject* ResearchSlotPrefab::BuildList(Scene& scene, GameObject* parent) {
    GameObject* list = RectTransform::CreateChild(scene, parent, "ResearchList", {}, {1080, kSpacing});
    auto* layout = list->AddComponent<LayoutGroup>();
    layout->type = LayoutType::Vertical;
    layout->childAlignment = ChildAlignment::UpperCenter;
    layout->spacing = kSpacing;
    layout->padding = {0, 0, kSpacing, kSpacing};
    // The height given at creation is only a start, since the list takes its height from its rows.
    layout->fitHeight = true;
    return list;
}

}  // namespace drift
