/*
 * Builds the expedition window's two kinds of tile in code: a root of fixed size, its child
 * widgets, and the component whose pointers are wired to them. Only the fixed look is set here;
 * the component's own Setup must run afterwards to fill in pictures and texts. Child positions are
 * centres relative to the parent.
 */
#include "expeditions/EventTilePrefabs.h"

#include "expeditions/EventRewardSlot.h"
#include "expeditions/EventShipSelection.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "rewards/AugmentDisplay.h"

namespace drift {

namespace {
constexpr Color kTileColour{0.12f, 0.16f, 0.26f, 0.95f};
constexpr Color kLockColour{0.02f, 0.03f, 0.06f, 0.85f};

Text* Label(Scene& scene, GameObject* parent, const char* name, Vec2 centre, Vec2 size, float fontSize) {
    Text* t = RectTransform::CreateChild(scene, parent, name, centre, size)->AddComponent<Text>();
    t->fontSize = fontSize;
    t->alignment = TextAlignment::Center;
    // Labels and pictures take no raycasts, so a tap on them reaches the button's background
    // instead of stopping at the child.
    t->raycastTarget = false;
    return t;
}

Image* Picture(Scene& scene, GameObject* parent, const char* name, Vec2 centre, Vec2 size) {
    Image* image = RectTransform::CreateChild(scene, parent, name, centre, size)->AddComponent<Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}
}  // namespace

GameObject* EventTilePrefabs::RewardTile(Scene& scene, GameObject* parent) {
    GameObject* root = RectTransform::CreateChild(scene, parent, "RewardTile", {}, kRewardSize);
    Image* back = root->AddComponent<Image>();
    back->color = kTileColour;
    back->raycastTarget = false;
    EventRewardSlot* slot = root->AddComponent<EventRewardSlot>();
    // The augment picture and the icon below share one centre because the slot shows just one of
    // them at a time.
    GameObject* augment = RectTransform::CreateChild(scene, root, "Augment", {0, 30}, {140, 140});
    slot->augment = augment->AddComponent<AugmentDisplay>();
    slot->augment->outline = Picture(scene, augment, "Outline", {}, {140, 140});
    slot->augment->outline->sprite = "panel";
    slot->augment->symbol = Picture(scene, augment, "Symbol", {}, {110, 110});
    slot->icon = Picture(scene, root, "Icon", {0, 30}, {130, 130});
    slot->countText = Label(scene, root, "Count", {0, -85}, {210, 60}, 44);
    return root;
}

GameObject* EventTilePrefabs::ShipChoiceTile(Scene& scene, GameObject* parent) {
    GameObject* root = RectTransform::CreateChild(scene, parent, "ShipChoiceTile", {}, kShipSize);
    Image* back = root->AddComponent<Image>();
    back->color = kTileColour;
    Button* button = root->AddComponent<Button>();
    // The background keeps its raycast target, unlike the reward tile's, because it is the surface
    // the button is pressed on.
    button->targetGraphic = back;
    EventShipSelection* tile = root->AddComponent<EventShipSelection>();
    tile->button = button;
    // The rows are stacked without overlap: the picture spans -15 to 155 and the name -65 to -15,
    // inside a tile reaching from -170 to 170.
    tile->shipImage = Picture(scene, root, "Picture", {0, 70}, {170, 170});
    tile->shipName = Label(scene, root, "Name", {0, -40}, {290, 50}, 38);
    tile->shipCount = Label(scene, root, "Count", {0, -90}, {290, 44}, 36);
    tile->shipCE = Label(scene, root, "Combat", {0, -135}, {290, 40}, 26);
    // Created after the other children and as large as the tile, so that it covers them all when
    // shown.
    Image* lock = RectTransform::CreateChild(scene, root, "Lock", {}, kShipSize)->AddComponent<Image>();
    lock->color = kLockColour;
    lock->raycastTarget = false;
    Label(scene, &lock->gameObject(), "LockLabel", {0, 0}, {280, 60}, 40)->text = "LOCKED";
    tile->lockedPanel = &lock->gameObject();
    // The raw pointer is sound to capture because the tile and the button are components of the
    // same object.
    button->AddListener([tile] { tile->Select(); });
    return root;
}

}  // namespace drift
