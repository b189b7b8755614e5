/*
 * Builds the gem shop's screens and connects them to two controllers: EpicUpgradeController for
 * offers and purchases, CheatCodes for redeem codes. Control runs from an offer row through Select
 * to the controller, which also holds the popup's widgets, and from the popup's button to
 * Purchase. The rows are made once from the controller's offer list, so that list and its id
 * dictionary must be filled before Build runs. The screens and popups are switched off as soon as
 * they are built. Codes, HUD and UI manager are optional, and the pieces that depend on them are
 * left out or hidden.
 */
#include "scene/GemShopBuilder.h"

#include "core/CurrencyController.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "rewards/CheatCodes.h"
#include "rewards/EpicUpgradeController.h"
#include "scene/HudBuilder.h"
#include "scene/MainSceneParts.h"
#include "scene/UiFactory.h"
#include "ui/ShopShortcut.h"
#include "ui/UIManager.h"
#include "ui/UIScreen.h"

namespace drift {

namespace {
constexpr float kTop = HudBuilder::kHeight / 2;
constexpr Color kRowColour{0.12f, 0.15f, 0.22f, 0.95f};
constexpr Color kHeadingColour{1.0f, 0.85f, 0.30f, 1};
constexpr Color kGemColour{0.55f, 0.90f, 1.0f, 1};
constexpr Color kBuyColour{0.18f, 0.55f, 0.25f, 1};
constexpr Color kCodeColour{0.30f, 0.22f, 0.50f, 1};
constexpr Color kPanelColour{0.10f, 0.13f, 0.20f, 1};
constexpr float kRowWidth = 1000, kRowHeight = 150;

// The screen comes back still active, so the caller can fill it and must switch it off afterwards.
UIScreen* MakeScreen(Scene& scene, GameObject* parent, const std::string& name, const std::string& title) {
    UIScreen* screen = UiFactory::Fill(scene, parent, name)->AddComponent<UIScreen>();
    UiFactory::ScreenFrame(scene, screen, title);
    return screen;
}

// A row: the offer's caption on the left, its price with a gem on the right; the whole row selects it.
void OfferRow(Scene& scene, GameObject* list, const EpicUpgrade& offer, EpicUpgradeController* shop) {
    // Measured from the row's centre, the name spans x -480 to 180, the price 210 to 410 and the
    // gem 420 to 480, which leaves a margin of 20 on both sides of the 1000 wide row.
    Button* row = UiFactory::MakeButton(scene, list, offer.id, {}, {kRowWidth, kRowHeight}, kRowColour);
    GameObject* g = &row->gameObject();
    Text* name = UiFactory::Label(scene, g, "Name", {-150, 0}, {660, 80}, 44, offer.name);
    name->alignment = TextAlignment::Left;
    // The texts and the gem lie on top of the button; they give up pointer hits so that a press
    // anywhere on the row reaches it.
    name->raycastTarget = false;
    Text* price = UiFactory::Label(scene, g, "Price", {310, 0}, {200, 80}, 48, CurrencyController::FormatToString(offer.gemCost));
    price->color = kGemColour;
    price->alignment = TextAlignment::Right;
    price->raycastTarget = false;
    UiFactory::Picture(scene, g, "GemIcon", {450, 0}, {60, 60}, kGemColour, "gem")->raycastTarget = false;
    // The closure keeps its own copy of the id, because offer is a reference into the controller's
    // list and need not outlive this call.
    const std::string id = offer.id;
    row->AddListener([shop, id] { shop->Select(id); });
}
}  // namespace

void GemShopBuilder::Build(Scene& scene, MainSceneParts& parts) {
    // The offer controller is the precondition for everything here: without it the code popups are
    // not built either, even if parts.codes is set.
    if (!parts.gemShop) return;
    BuildShopScreen(scene, parts);
    BuildPurchasePopup(scene, parts);
    BuildCodePopups(scene, parts);
    BuildHudButton(scene, parts);
}

void GemShopBuilder::BuildShopScreen(Scene& scene, MainSceneParts& parts) {
    EpicUpgradeController* shop = parts.gemShop;
    UIScreen* screen = MakeScreen(scene, parts.screens, "GemShopScreen", "GEM SHOP");
    GameObject* root = &screen->gameObject();

    // The list area runs from 960 - 180 = 780 down to -780, so it is 1560 high and centred on 0.
    // The strip below it holds the redeem button, which spans y -920 to -810.
    constexpr float kListTop = kTop - 180, kFoot = -HudBuilder::kHeight / 2 + 180;
    const float height = kListTop - kFoot;
    GameObject* scroll = UiFactory::Node(scene, root, "Scroll", {0, kListTop - height / 2}, {HudBuilder::kWidth, height});
    ScrollView* view = scroll->AddComponent<ScrollView>();
    // The height of 20 is only a start; with fitHeight set, the layout gives the list the height
    // of its rows.
    GameObject* list = UiFactory::Node(scene, scroll, "OfferList", {}, {HudBuilder::kWidth, 20});
    auto* layout = list->AddComponent<LayoutGroup>();
    layout->type = LayoutType::Vertical;
    layout->childAlignment = ChildAlignment::UpperCenter;
    layout->spacing = 20;
    layout->padding = {0, 0, 20, 20};
    layout->fitHeight = true;
    view->content = list;

    std::string section;
    for (size_t i = 0; i < shop->epicUpgrades.size(); ++i) {
        const EpicUpgrade& offer = shop->epicUpgrades[i];
        // When an id occurs twice, only the entry the dictionary points to gets a row: with the
        // same id at 2 and 5 and the dictionary holding 5, index 2 is skipped. The skip comes
        // before the heading check, so a dropped entry cannot leave a heading without rows.
        if (shop->epicDictionary.count(offer.id) && shop->epicDictionary.at(offer.id) != i) continue;
        // A heading appears whenever the section differs from that of the last row, so offers must
        // be grouped: sections A, B, A give three headings. The test for i == 0 gives the first
        // entry a heading even if its section is empty.
        if (offer.section != section || i == 0) {
            section = offer.section;
            Text* heading = UiFactory::Label(scene, list, "Heading" + std::to_string(i), {}, {kRowWidth, 80}, 48, section);
            heading->color = kHeadingColour;
            heading->alignment = TextAlignment::Left;
        }
        OfferRow(scene, list, offer, shop);
    }
    // Laid out once, after the last row is in, so that the height covers the whole list.
    layout->Rebuild();

    Button* codes = UiFactory::MakeButton(scene, root, "RedeemCodeButton", {0, -HudBuilder::kHeight / 2 + 95},
                                          {600, 110}, kCodeColour, "REDEEM CODE", 44);
    // Without a code controller the button would do nothing, so it is hidden.
    if (CheatCodes* cheats = parts.codes) codes->AddListener([cheats] { cheats->OpenCheatMenu(); });
    else codes->gameObject().SetActive(false);

    shop->shopScreen = screen;
    shop->content = view;
    // The HUD's SHOP button reaches the shop through the game manager; the shortcut sits on the
    // stack's object, which stays active.
    if (parts.ui) parts.ui->gameObject().AddComponent<ShopShortcut>()->shopScreen = screen;
    root->SetActive(false);
}

void GemShopBuilder::BuildPurchasePopup(Scene& scene, MainSceneParts& parts) {
    EpicUpgradeController* shop = parts.gemShop;
    UIScreen* popup = MakeScreen(scene, parts.screens, "GemShopPopup", "CONFIRM");
    GameObject* root = &popup->gameObject();
    GameObject* panel = UiFactory::Node(scene, root, "Panel", {0, 0}, {900, 700});
    panel->AddComponent<Image>()->color = kPanelColour;
    // Description, amount and cost start without text; the controller gets pointers to them below,
    // together with the icon and the button.
    Text* description = UiFactory::Label(scene, panel, "Description", {0, 200}, {820, 200}, 44);
    GameObject* currency = UiFactory::Node(scene, panel, "Currency", {0, 30}, {820, 100});
    Image* icon = UiFactory::Picture(scene, currency, "Icon", {-110, 0}, {80, 80}, Color::White(), "coin");
    icon->raycastTarget = false;
    Text* amount = UiFactory::Label(scene, currency, "Amount", {120, 0}, {360, 90}, 60);
    amount->alignment = TextAlignment::Left;
    Button* buy = UiFactory::MakeButton(scene, panel, "PurchaseButton", {0, -220}, {520, 150}, kBuyColour);
    UiFactory::Label(scene, &buy->gameObject(), "Label", {-60, 0}, {300, 90}, 52, "BUY")->raycastTarget = false;
    Text* cost = UiFactory::Label(scene, &buy->gameObject(), "Cost", {110, 0}, {160, 90}, 52);
    cost->color = kGemColour;
    cost->raycastTarget = false;
    UiFactory::Picture(scene, &buy->gameObject(), "GemIcon", {215, 0}, {60, 60}, kGemColour, "gem")->raycastTarget = false;
    // No id is passed, so the choice of offer has to be in the controller's own state by then,
    // whereas each row hands its id to Select.
    buy->AddListener([shop] { shop->Purchase(); });

    shop->popup = popup;
    shop->popupDescription = description;
    shop->currencyObject = currency;
    shop->currencyText = amount;
    shop->currencyIcon = icon;
    shop->costText = cost;
    shop->purchaseButton = buy;
    root->SetActive(false);
}

void GemShopBuilder::BuildCodePopups(Scene& scene, MainSceneParts& parts) {
    CheatCodes* cheats = parts.codes;
    // Redeem codes are optional; the shop screen hides its button in the same case, so nothing
    // there leads to a popup that was not built.
    if (!cheats) return;
    UIScreen* popup = MakeScreen(scene, parts.screens, "CodePopup", "REDEEM CODE");
    GameObject* root = &popup->gameObject();
    UiFactory::Label(scene, root, "Prompt", {0, 260}, {900, 80}, 44, "Type your code");
    GameObject* fieldObject = UiFactory::Node(scene, root, "CodeInput", {0, 120}, {800, 120});
    fieldObject->AddComponent<Image>()->color = {0.16f, 0.20f, 0.30f, 1};
    InputField* field = fieldObject->AddComponent<InputField>();
    // The field takes its limit from CheatCodes, so the two cannot drift apart when the length
    // changes.
    field->characterLimit = CheatCodes::kMaxCodeLength;
    field->textComponent = UiFactory::Label(scene, fieldObject, "Text", {}, {760, 100}, 52);
    field->placeholder = UiFactory::Label(scene, fieldObject, "Placeholder", {}, {760, 100}, 44, "CODE");
    field->placeholder->color = {0.55f, 0.60f, 0.70f, 1};
    // Both labels cover the input box and must let presses through to it.
    field->textComponent->raycastTarget = false;
    field->placeholder->raycastTarget = false;
    // Each change of the text goes to the controller, so it knows the current code before Submit,
    // which takes no argument.
    field->onValueChanged.Subscribe([cheats](const std::string& text) { cheats->UpdateInput(text); });
    Button* submit = UiFactory::MakeButton(scene, root, "SubmitButton", {0, -80}, {520, 140}, kBuyColour, "SUBMIT", 52);
    // The field starts empty, so there is nothing to submit yet; the controller gets the button
    // below and can enable it.
    submit->interactable = false;
    submit->AddListener([cheats] { cheats->Submit(); });
    root->SetActive(false);

    UIScreen* errorPopup = MakeScreen(scene, parts.screens, "CodeErrorPopup", "REDEEM CODE");
    GameObject* errorRoot = &errorPopup->gameObject();
    Text* error = UiFactory::Label(scene, errorRoot, "ErrorText", {0, 150}, {900, 220}, 52);
    error->color = {1.0f, 0.55f, 0.50f, 1};
    Button* ok = UiFactory::MakeButton(scene, errorRoot, "OkButton", {0, -80}, {400, 140}, kCodeColour, "OK", 52);
    // OK closes only the error popup and leaves the code popup to its own state.
    ok->AddListener([errorPopup] { errorPopup->Close(); });
    errorRoot->SetActive(false);

    cheats->codeInput = field;
    cheats->submitButton = submit;
    cheats->cheatPopup = popup;
    cheats->errorPopup = errorPopup;
    cheats->errorText = error;
}

// Under the gem counter at the top right.
void GemShopBuilder::BuildHudButton(Scene& scene, MainSceneParts& parts) {
    // The button belongs to the HUD, so the HUD has to be built before the shop. It spans y 640 to
    // 740, just below the top bar's lower edge at 960 - 210 = 750.
    if (!parts.hud) return;
    EpicUpgradeController* shop = parts.gemShop;
    Button* button = UiFactory::MakeButton(scene, parts.hud, "GemShopButton", {470, 690}, {100, 100}, {0.16f, 0.22f, 0.34f, 0.9f});
    Image* icon = UiFactory::Picture(scene, &button->gameObject(), "Icon", {0, 8}, {64, 64}, kGemColour, "gem");
    icon->raycastTarget = false;
    UiFactory::Label(scene, &button->gameObject(), "Plus", {30, -30}, {40, 40}, 40, "+")->raycastTarget = false;
    button->AddListener([shop] { shop->OpenShop(); });
}

}  // namespace drift
