/*
 * Builds the augment window, its popup and the ways into them, with AugmentSelectionMenu as the
 * centre that every button except the gem shop's leads to. Build lays out empty rows and hands the
 * menu a function for making tiles, so the tiles come later, on the menu's demand. BuildPopup then
 * stores the popup's parts in the same menu. The screens parent is required; the HUD button, the
 * outpost link and the gem shop are each wired when present. The outpost panel must therefore be
 * built first. Window and popup both end switched off.
 */
#include "scene/AugmentsBuilder.h"

#include <string>

#include "panels/AugmentSelectionMenu.h"
#include "panels/AugmentSlot.h"
#include "panels/OutpostMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Text.h"
#include "rewards/AugmentCatalogue.h"
#include "rewards/AugmentDisplay.h"
#include "rewards/AugmentManager.h"
#include "rewards/EpicUpgradeController.h"
#include "scene/HudBuilder.h"
#include "scene/MainSceneParts.h"
#include "scene/UiFactory.h"

namespace drift {

namespace {
constexpr Color kTileColour{0.12f, 0.15f, 0.23f, 1};
constexpr Color kPanelColour{0.09f, 0.11f, 0.18f, 1};
constexpr Color kCraftColour{0.18f, 0.60f, 0.28f, 1};
constexpr Color kAssignColour{0.16f, 0.36f, 0.62f, 1};
constexpr Color kNoneColour{0.45f, 0.22f, 0.22f, 1};
constexpr Color kMoreColour{0.62f, 0.36f, 0.16f, 1};
constexpr Color kHudColour{0.16f, 0.22f, 0.34f, 0.9f};
constexpr Color kGem{0.55f, 0.90f, 1.0f, 1};
constexpr Color kCaption{0.70f, 0.76f, 0.88f, 1};
// Half the canvas height, the top edge as counted from the centre.
constexpr float kTop = HudBuilder::kHeight / 2;

// An augment picture: the outline and the symbol over it, both tinted by Setup.
AugmentDisplay* Display(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre, float size) {
    GameObject* node = UiFactory::Node(scene, parent, name, centre, {size, size});
    AugmentDisplay* display = node->AddComponent<AugmentDisplay>();
    display->outline = UiFactory::Picture(scene, node, "Outline", {}, {size, size}, Color::White(), "augmentOutline");
    // The symbol takes 62 percent of the outline: about 161 units in the 260 popup picture and 62
    // in the 100 cost picture, close to the 80 in 130 used on tiles. White and the fallback symbol
    // stand until Setup is called.
    display->symbol = UiFactory::Picture(scene, node, "Symbol", {}, {size * 0.62f, size * 0.62f}, Color::White(), AugmentManager::kFallbackSymbol);
    display->outline->raycastTarget = false;
    display->symbol->raycastTarget = false;
    return display;
}

}  // namespace

// The button's own object is the tile, so one object carries the press, the slot component and the
// background. No position is given because the row's layout group places it.
GameObject* AugmentsBuilder::BuildTile(Scene& scene, GameObject* parent) {
    Button* button = UiFactory::MakeButton(scene, parent, "AugmentTile", {}, {kTileWidth, kTileHeight}, kTileColour);
    GameObject* root = &button->gameObject();
    AugmentSlot* tile = root->AddComponent<AugmentSlot>();
    // Relies on MakeButton putting an Image on the button's object; this is the face the slot gets
    // as its background.
    tile->background = root->GetComponent<Image>();
    tile->outline = UiFactory::Picture(scene, root, "Outline", {0, 10}, {130, 130}, Color::White(), "augmentOutline");
    tile->symbol = UiFactory::Picture(scene, root, "Symbol", {0, 10}, {80, 80}, Color::White(), AugmentManager::kFallbackSymbol);
    tile->outline->raycastTarget = false;
    tile->symbol->raycastTarget = false;
    tile->tierText = UiFactory::Label(scene, root, "TierName", {0, 82}, {kTileWidth, 34}, 22);
    tile->countText = UiFactory::Label(scene, root, "Count", {0, -78}, {kTileWidth, 40}, 30, "0");
    button->AddListener([tile] { tile->Select(); });
    return root;
}

// Returns null and builds nothing without a screens parent, so a caller must check the result
// before using it.
AugmentSelectionMenu* AugmentsBuilder::Build(Scene& scene, MainSceneParts& parts) {
    if (!parts.screens) return nullptr;
    AugmentSelectionMenu* menu = UiFactory::Fill(scene, parts.screens, "AugmentSelectionMenu")->AddComponent<AugmentSelectionMenu>();
    GameObject* root = &menu->gameObject();
    UiFactory::ScreenFrame(scene, menu, "AUGMENTS");

    // One list per effect: its caption above a centred row of five tiles.
    GameObject* lists = UiFactory::Node(scene, root, "Lists", {0, 190}, {1040, 1160});
    for (int e = 0; e < kAugmentEffectCount; ++e) {
        const auto effect = static_cast<AugmentEffect>(e);
        // Rows step down by 290 with a height of 280, leaving gaps of 10: effects 0 to 3 sit at
        // 435, 145, -145 and -435. Four fill the 1160 units of the list area (the top one ends at
        // 575 of 580); a fifth, at -725, would fall outside it and over the buttons.
        GameObject* block = UiFactory::Node(scene, lists, AugmentCatalogue::EffectName(effect), {0, 435.0f - 290.0f * float(e)}, {1040, 280});
        Text* caption = UiFactory::Label(scene, block, "Caption", {0, 115}, {1000, 50}, 34, AugmentManager::EffectWords(effect));
        caption->color = kCaption;
        GameObject* row = UiFactory::Node(scene, block, "Tiles", {0, -25}, {1040, kTileHeight});
        auto* layout = row->AddComponent<LayoutGroup>();
        layout->type = LayoutType::Horizontal;
        layout->childAlignment = ChildAlignment::MiddleCenter;
        // Five tiles of 180 with four gaps of 20 take 980 of the row's 1040 units; a sixth would
        // need 1180 and overflow.
        layout->spacing = 20;
        // The row is still empty here. The menu keeps it together with its effect, so the order of
        // the list is the order of the enum values.
        menu->augmentLists.push_back(AugmentList{effect, row});
    }
    // Captures nothing: the scene and the parent arrive with each call, so the function stays
    // usable after Build has returned.
    menu->slotTemplate = [](Scene& s, GameObject* parent) { return BuildTile(s, parent); };

    Button* craftAll = UiFactory::MakeButton(scene, root, "CraftAllButton", {0, -540}, {560, 130}, kCraftColour, "CRAFT ALL", 48);
    craftAll->AddListener([menu] { menu->CraftAllAugments(); });
    menu->craftAll = craftAll;
    UiFactory::Label(scene, root, "Hint", {0, -650}, {1000, 60}, 30, "FOUR OF A TIER CRAFT ONE OF THE NEXT")->color = kCaption;

    // Shares its place with the NoneButton below. They serve different modes, browsing and
    // choosing for a slot, so the two must not be active together.
    Button* more = UiFactory::MakeButton(scene, root, "MoreButton", {0, -780}, {560, 130}, kMoreColour, "MORE GEMS", 48);
    // Straight to the gem shop, over the window: the game manager's shop request is refused while a
    // window is open.
    if (EpicUpgradeController* shop = parts.gemShop) more->AddListener([shop] { shop->OpenShop(); });
    else more->gameObject().SetActive(false);
    menu->moreButton = more;
    Button* none = UiFactory::MakeButton(scene, root, "NoneButton", {0, -780}, {560, 130}, kNoneColour, "EMPTY SLOT", 48);
    none->AddListener([menu] { menu->EquipNone(); });
    menu->noneButton = none;
    // Starts hidden because the window is built in its browsing state, where there is no slot to
    // empty.
    none->gameObject().SetActive(false);

    BuildPopup(scene, parts, menu);

    if (parts.hud) {
        Button* open = UiFactory::MakeButton(scene, parts.hud, "AugmentsButton", {470, 470}, {100, 100}, kHudColour);
        Image* icon = UiFactory::Picture(scene, &open->gameObject(), "Icon", {}, {80, 80}, kGem, AugmentManager::kFallbackSymbol);
        icon->raycastTarget = false;
        // Opening without arguments means browsing; the outpost panel's callback below passes an
        // outpost and a slot instead.
        open->AddListener([menu] { menu->Open(); });
    }

    // Both the object and its component may be missing, and then the slot way in is left out. When
    // found, the link goes both ways: the panel can open the menu, and the menu knows which panel
    // to redraw.
    if (GameObject* panel = parts.screens->Find("OutpostMenu"))
        if (OutpostMenu* outpostMenu = panel->GetComponent<OutpostMenu>()) {
            outpostMenu->openAugmentMenu = [menu](Outpost* outpost, int slot) { menu->Open(outpost, slot); };
            menu->slotMenu = outpostMenu;
        }
    // Switched off last, after everything is wired; the menu component sits on this same object,
    // so it goes inactive with it.
    root->SetActive(false);
    return menu;
}

// The popup is a sibling of the window, made after it under the same parent so that it lies on
// top. It is a plain UIScreen without logic of its own: its texts and buttons are all given to the
// menu, which handles the presses.
void AugmentsBuilder::BuildPopup(Scene& scene, MainSceneParts& parts, AugmentSelectionMenu* menu) {
    UIScreen* popup = UiFactory::Fill(scene, parts.screens, "AugmentPopup")->AddComponent<UIScreen>();
    GameObject* root = &popup->gameObject();
    root->AddComponent<Image>()->color = {0.02f, 0.03f, 0.06f, 0.6f};  // takes the presses around the panel
    root->AddComponent<Animator>()->MapBool("Open", "Show", "Hide");
    GameObject* panel = UiFactory::Node(scene, root, "Panel", {0, 60}, {900, 1180});
    panel->AddComponent<Image>()->color = kPanelColour;

    menu->popupDisplay = Display(scene, panel, "Display", {0, 380}, 260);
    menu->popupNameText = UiFactory::Label(scene, panel, "Name", {0, 190}, {860, 80}, 44);
    menu->popupDescText = UiFactory::Label(scene, panel, "Description", {0, 110}, {860, 70}, 36);
    menu->popupCountText = UiFactory::Label(scene, panel, "Count", {80, 20}, {300, 60}, 36);
    UiFactory::Label(scene, panel, "CountCaption", {-110, 20}, {240, 60}, 32, "OWNED")->color = kCaption;

    // The cost line is a group of its own, so its caption, pictures and number are placed relative
    // to it.
    GameObject* cost = UiFactory::Node(scene, panel, "Cost", {0, -90}, {600, 110});
    UiFactory::Label(scene, cost, "Caption", {-200, 0}, {200, 60}, 32, "COSTS")->color = kCaption;
    menu->costDisplay = Display(scene, cost, "CostDisplay", {-40, 0}, 100);
    // Sits on the same centre as CostDisplay: the price is either augments or gems, and the menu
    // gets both pictures so that it can show the fitting one. With both active they would overlap.
    Image* gem = UiFactory::Picture(scene, cost, "Gem", {-40, 0}, {70, 70}, Color::White(), "gem");
    gem->raycastTarget = false;
    menu->gemIcon = &gem->gameObject();
    menu->popupCostText = UiFactory::Label(scene, cost, "Text", {80, 0}, {140, 70}, 44);

    Button* craft = UiFactory::MakeButton(scene, panel, "CraftButton", {0, -250}, {560, 130}, kCraftColour, "CRAFT", 48);
    craft->AddListener([menu] { menu->Craft(); });
    menu->popupCraftButton = craft;
    Button* assign = UiFactory::MakeButton(scene, panel, "AssignButton", {0, -410}, {560, 130}, kAssignColour, "ASSIGN", 48);
    assign->AddListener([menu] { menu->Assign(); });
    menu->popupAssignButton = assign;
    // Hidden at first, since assigning makes sense just when the window was opened for a slot.
    assign->gameObject().SetActive(false);
    // At (380, 520) with a size of 110 it reaches 435 and 575, inside the panel's half sizes of
    // 450 and 590.
    Button* close = UiFactory::MakeButton(scene, panel, "CloseButton", {380, 520}, {110, 110}, {0.70f, 0.20f, 0.20f, 1}, "X", 52);
    close->AddListener([menu] { menu->ClosePopup(); });
    menu->popup = popup;
    root->SetActive(false);
}

}  // namespace drift
