/*
 * Creates the managers of the daily calendar and the gem vault, then gives each its HUD button and
 * screens. Both halves follow one path: the manager is made first, and without a HUD or a screens
 * parent the work stops there. Otherwise widgets are built, the manager keeps pointers to those it
 * works with, and taps reach its methods through listeners that hold its raw pointer, which must
 * stay valid as long as the buttons do.
 */
#include "scene/RewardsCalendarBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "rewards/DailyReward.h"
#include "rewards/DailyRewardTilePrefab.h"
#include "rewards/Vault.h"
#include "scene/HudBuilder.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneContent.h"
#include "scene/UiFactory.h"
#include "ui/UIScreen.h"

namespace drift {

namespace {
constexpr Color kHudButton{0.16f, 0.22f, 0.34f, 0.9f};
constexpr Color kBadge{0.9f, 0.15f, 0.15f, 1};
constexpr Color kGem{0.55f, 0.90f, 1.0f, 1};
constexpr Color kGold{1.0f, 0.85f, 0.30f, 1};
constexpr Color kClaim{0.18f, 0.55f, 0.25f, 1};
constexpr Color kAdvert{0.55f, 0.35f, 0.75f, 1};
constexpr Color kPanel{0.10f, 0.13f, 0.20f, 0.95f};
constexpr float kTop = HudBuilder::kHeight / 2;

UIScreen* MakeScreen(Scene& scene, GameObject* parent, const std::string& name, const std::string& title) {
    UIScreen* screen = UiFactory::Fill(scene, parent, name)->AddComponent<UIScreen>();
    UiFactory::ScreenFrame(scene, screen, title);
    return screen;
}

Button* HudButton(Scene& scene, GameObject* hud, const char* name, Vec2 at, const char* sprite, Color tint) {
    Button* button = UiFactory::MakeButton(scene, hud, name, at, {100, 100}, kHudButton);
    // The icon ignores the pointer, so a tap on it still reaches the button beneath.
    Image* icon = UiFactory::Picture(scene, &button->gameObject(), "Icon", {}, {80, 80}, tint, sprite);
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    return button;
}
}  // namespace

void RewardsCalendarBuilder::Build(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    BuildDaily(scene, content, parts);
    BuildVault(scene, parts);
}

void RewardsCalendarBuilder::BuildDaily(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    DailyReward* daily = scene.CreateObject("DailyReward")->AddComponent<DailyReward>();
    // Comes before the check below so that the manager has its days even when no widgets can be
    // built.
    daily->allRewards = content.daily.days;
    if (!parts.hud || !parts.screens) return;

    Button* hudButton = HudButton(scene, parts.hud, "DailyRewardButton", kDailyButton, "calendar", kGold);
    // A badge 36 wide centred at 40 reaches 58, which is 8 past the button's edge at 50, so it
    // overlaps the corner. It starts hidden, and the manager gets it as notificationSymbol.
    Image* badge = UiFactory::Picture(scene, &hudButton->gameObject(), "Badge", {40, 40}, {36, 36}, kBadge, "circle");
    badge->raycastTarget = false;
    badge->gameObject().SetActive(false);
    daily->notificationSymbol = &badge->gameObject();
    hudButton->AddListener([daily] { daily->OpenMenu(); });

    UIScreen* screen = MakeScreen(scene, parts.screens, "DailyRewardScreen", "DAILY REWARD");
    GameObject* root = &screen->gameObject();
    if (Button* close = root->Find("CloseButton")->GetComponent<Button>()) {
        // Drops whatever the frame attached, so this close button runs DailyReward::Close alone.
        // Adding before removing would lose the new listener too. The popup's close button further
        // down is left as the frame made it.
        close->RemoveAllListeners();
        close->AddListener([daily] { daily->Close(); });
    }
    daily->screen = screen;
    daily->dayText = UiFactory::Label(scene, root, "DayText", {0, kTop - 230}, {900, 90}, 64);
    daily->dayText->color = kGold;
    daily->gridParent = DailyRewardTilePrefab::BuildGrid(scene, root, {0, kTop - 960}, 1300);
    daily->tileTemplate = DailyRewardTilePrefab::Recipe();
    Button* claim = UiFactory::MakeButton(scene, root, "ClaimButton", {0, -kTop + 180}, {600, 150}, kClaim, "CLAIM TODAY", 52);
    daily->claimButton = claim;
    claim->AddListener([daily] { daily->ClaimToday(); });
    root->SetActive(false);

    UIScreen* popup = MakeScreen(scene, parts.screens, "DailyRewardPopup", "DAILY REWARD");
    GameObject* p = &popup->gameObject();
    GameObject* panel = UiFactory::Node(scene, p, "Panel", {0, 80}, {900, 1000});
    panel->AddComponent<Image>()->color = kPanel;
    daily->popup = popup;
    daily->popupDayText = UiFactory::Label(scene, panel, "DayText", {0, 400}, {800, 90}, 64);
    daily->popupDayText->color = kGold;
    Image* image = UiFactory::Picture(scene, panel, "Image", {0, 130}, {320, 320}, Color::White());
    image->preserveAspect = true;
    image->raycastTarget = false;
    daily->popupImage = image;
    daily->popupTitle = UiFactory::Label(scene, panel, "DayTitle", {0, -110}, {840, 80}, 52);
    daily->popupDesc = UiFactory::Label(scene, panel, "Description", {0, -210}, {840, 110}, 36);
    Button* popupClaim = UiFactory::MakeButton(scene, panel, "ClaimButton", {0, -380}, {500, 140}, kClaim, "CLAIM", 52);
    // Kept as the whole object, unlike claimButton, so the button can be shown or hidden
    // altogether.
    daily->popupClaim = &popupClaim->gameObject();
    popupClaim->AddListener([daily] { daily->ClaimSelected(); });
    // The day's grants fly from the popup's picture.
    for (DailyRewardItem& day : daily->allRewards) {
        // Grants are copied into the closure, so changing day.grants later does not alter what is
        // given. The picture's position is read when the claim runs, not now. The scene is held by
        // reference and the image by pointer, so both must outlive the action. A day without
        // grants gives nothing.
        day.OnClaimAction = [&scene, grants = day.grants, image] {
            const Vec3 at = image->gameObject().WorldPosition();
            for (const DailyRewardGrant& g : grants) g.Apply(scene, {at.x, at.y});
        };
    }
    p->SetActive(false);
}

void RewardsCalendarBuilder::BuildVault(Scene& scene, MainSceneParts& parts) {
    Vault* vault = scene.CreateObject("Vault")->AddComponent<Vault>();
    if (!parts.hud || !parts.screens) return;

    Button* hudButton = HudButton(scene, parts.hud, "VaultButton", kVaultButton, "vault", kGem);
    // The icon moves up to leave the foot of the button to the count.
    if (GameObject* icon = hudButton->gameObject().Find("Icon")) {
        // In the 100 high button the 80 high icon reached down to y -40. At 62 high and raised by
        // 12 its foot is at -19, about level with the count's top edge at -16.
        icon->localPosition = {0, 12, 0};
        if (auto* rect = icon->GetComponent<RectTransform>()) rect->size = {62, 62};
    }
    Text* count = UiFactory::Label(scene, &hudButton->gameObject(), "Count", {0, -32}, {96, 32}, 26, "0");
    count->color = kGem;
    vault->secondDisplay = count;
    hudButton->AddListener([vault] { vault->OpenScreen(); });

    UIScreen* screen = MakeScreen(scene, parts.screens, "VaultScreen", "GEM VAULT");
    GameObject* root = &screen->gameObject();
    vault->screen = screen;
    UiFactory::Label(scene, root, "Caption", {0, kTop - 240}, {960, 110}, 36,
                     "Gems from the debris you catch wait here.");
    Image* icon = UiFactory::Picture(scene, root, "Icon", {0, 420}, {360, 360}, kGem, "vault");
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    vault->vaultIcon = &icon->gameObject();
    vault->vaultGems = UiFactory::Label(scene, root, "Gems", {0, 160}, {900, 120}, 96, "0");
    vault->vaultGems->color = kGem;
    // The 30 is plain text, tied to no constant here, so it has to change together with the limit
    // the vault applies.
    Text* needs = UiFactory::Label(scene, root, "NeedsMore", {0, 40}, {900, 70}, 38, "CLAIM ALL FROM 30 GEMS");
    vault->needsFifty = &needs->gameObject();
    Button* all = UiFactory::MakeButton(scene, root, "ClaimAllButton", {0, -140}, {760, 180}, kClaim, "CLAIM ALL", 56);
    vault->claimAll = all;
    all->AddListener([vault] { vault->ClaimGems(); });
    // Made without a caption because the face carries two lines: the label covers y 0 to 70 and
    // the countdown -75 to -15, in a button reaching from -100 to 100.
    Button* ten = UiFactory::MakeButton(scene, root, "ClaimTenButton", {0, -370}, {760, 200}, kAdvert);
    UiFactory::Label(scene, &ten->gameObject(), "Label", {0, 35}, {720, 70}, 48, "WATCH AD: CLAIM 10");
    vault->claimTenCount = UiFactory::Label(scene, &ten->gameObject(), "Countdown", {0, -45}, {720, 60}, 40);
    vault->claimTen = ten;
    ten->AddListener([vault] { vault->ClaimTen(); });
    root->SetActive(false);
}

}  // namespace drift
