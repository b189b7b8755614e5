#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "field/MiningShip.h"
#include "field/Outpost.h"
#include "fleet/ShipManager.h"
#include "panels/OutpostMenu.h"
#include "platform/engine/Camera.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "scene/PlayerDriver.h"
#include "ui/BasicCameraController.h"
#include "ui/UIScreen.h"

namespace drift::test {
namespace {

const std::string kAsteroidList = "Canvas/Screens/AsteroidScreen/AsteroidMenu/Scroll/List";
const std::string kPanel = "Canvas/Screens/OutpostMenu";
const std::string kFirstShip = "Canvas/Screens/UpgradesScreen/Scroll/UpgradeList/ShipUpgradePanel";

bool IsOpen(PlayerDriver& p, const std::string& path) { return p.Find(path)->GetComponent<UIScreen>()->IsOpen(); }

// The panels' screens lie on the 1080x1920 portrait canvas (list rows scroll, so only the frames).
TEST(FieldPanelsScene, PanelScreensFitTheReferenceCanvas) {
    PlayerDriver p;
    const Rect screen = p.Find("Canvas")->GetComponent<RectTransform>()->WorldRect();
    std::vector<RectTransform*> rects;
    p.Find(kPanel)->GetComponentsInChildren<RectTransform>(rects);
    for (const char* path : {"Canvas/Screens/AsteroidScreen/AsteroidMenu/SortButton",
                             "Canvas/Screens/AsteroidScreen/AsteroidMenu/Scroll", "Canvas/Screens/OutpostUI/SortButton",
                             "Canvas/Screens/OutpostUI/Scroll", "Canvas/HUD/AsteroidsButton", "Canvas/HUD/OutpostsButton"})
        rects.push_back(p.Find(path)->GetComponent<RectTransform>());
    ASSERT_GT(rects.size(), 40u);
    for (RectTransform* r : rects) {
        const Rect w = r->WorldRect();
        EXPECT_GE(w.x, screen.x - 0.5f) << r->gameObject().Path();
        EXPECT_GE(w.y, screen.y - 0.5f) << r->gameObject().Path();
        EXPECT_LE(w.x + w.width, screen.x + screen.width + 0.5f) << r->gameObject().Path();
        EXPECT_LE(w.y + w.height, screen.y + screen.height + 0.5f) << r->gameObject().Path();
    }
}

// A player scans and builds from the asteroid list, buys a ship, opens the outpost from its marker,
// picks slot 0 and the ship there: the panel shows it and the ship flies out to mine.
TEST(FieldPanelsScene, ShipAssignedToSlotZeroThroughTheOutpostPanelFliesOut) {
    PlayerDriver p(5);
    const int rock = p.NearestAsteroid();
    const std::string row = kAsteroidList + "/Slot" + std::to_string(rock);
    p.Press("Canvas/HUD/AsteroidsButton");
    p.scene.Step(PlayerDriver::kFrame);  // the list makes its rows when it first runs
    ASSERT_NE(p.Find(row), nullptr);
    p.Press(row + "/ScanButton");
    ASSERT_GT(p.RunUntil([&] { return p.game().GetAsteroid(rock)->State() == AsteroidState::Scanned; }, 60), 0);

    p.ledger().AddCurrency(1000, CurrencyType::Gold, false);
    p.PressWhenReady(row + "/BuildButton");  // the list redraws once a second
    ASSERT_EQ(p.game().GetOutpostCount(), 1);
    Outpost* outpost = p.game().GetOutpost(0);
    p.Press("Canvas/Screens/AsteroidScreen/CloseButton");
    p.scene.Advance(0.6);

    p.Press("Canvas/HUD/UpgradesButton");
    p.PressWhenReady(kFirstShip + "/BuyButton");
    ASSERT_EQ(ShipManager::Instance()->Count(0), 1);
    p.scene.Advance(0.6);  // screens refuse to close while they animate
    p.Press("Canvas/Screens/UpgradesScreen/CloseButton");
    p.scene.Advance(0.6);
    ASSERT_FALSE(IsOpen(p, "Canvas/Screens/UpgradesScreen"));

    p.Press("WorldCanvas/OutpostMarkers/OutpostMarker0/Button");
    ASSERT_TRUE(IsOpen(p, kPanel));
    EXPECT_FALSE(p.Find(kPanel + "/Slots/Slot1")->GetComponent<Button>()->IsInteractable());  // level 0
    p.Press(kPanel + "/Slots/Slot0");
    EXPECT_TRUE(IsOpen(p, "Canvas/Screens/UpgradesScreen"));
    p.scene.Advance(0.6);
    p.Press(kFirstShip + "/ShipIcon");

    EXPECT_EQ(outpost->GetShipAtIndex(0), 0);
    EXPECT_EQ(ShipManager::Instance()->Count(0), 0);
    p.scene.Advance(0.6);
    EXPECT_FALSE(IsOpen(p, "Canvas/Screens/UpgradesScreen"));
    EXPECT_TRUE(IsOpen(p, kPanel));
    EXPECT_TRUE(p.Find(kPanel + "/Slots/Slot0/Ship")->activeSelf());
    MiningShip* ship = outpost->ships[0];
    EXPECT_GE(p.RunUntil([&] { return ship->state != ShipState::Docked; }, 5), 0);
    const Vec3 start = ship->gameObject().WorldPosition();
    p.scene.Advance(0.5);
    EXPECT_GT(Vec3::Distance(ship->gameObject().WorldPosition(), start), 0.01f);
    EXPECT_EQ(p.Find("WorldCanvas/OutpostMarkers/OutpostMarker0/Button/Cargo")->GetComponent<Text>()->text.rfind("CARGO: ", 0),
              0u);
}

// Screen rectangles (canvas reference pixels, y up) of what a player must see of the field.
struct ScreenRect {
    std::string what;
    Rect rect;
};

Rect ToScreen(const Camera& camera, const Rect& world) {
    const Vec2 a = camera.WorldToScreen({world.x, world.y, 0});
    const Vec2 b = camera.WorldToScreen({world.x + world.width, world.y + world.height, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every shown graphic of the field's panels, and each rock of the first ring as a square around it.
std::vector<ScreenRect> FieldPanels(PlayerDriver& p) {
    const Camera& camera = *Camera::Instance();
    std::vector<ScreenRect> out;
    for (int i = 0; i < p.game().AsteroidCount(); ++i) {
        const Asteroid* rock = p.game().GetAsteroid(i);
        const Vec3 c = rock->gameObject().WorldPosition();
        const float r = 0.5f * rock->ScaleFactor();  // a little more than the rock is drawn
        out.push_back({"rock " + std::to_string(i), ToScreen(camera, {c.x - r, c.y - r, 2 * r, 2 * r})});
    }
    for (const char* root : {"WorldCanvas/ScanPanels", "WorldCanvas/OutpostMarkers"}) {
        std::vector<Graphic*> graphics;
        p.Find(root)->GetComponentsInChildren<Graphic>(graphics);
        for (Graphic* g : graphics)
            if (g->isActiveAndEnabled() && g->color.a > 0 && g->rectTransform())
                out.push_back({g->gameObject().Path(), ToScreen(camera, g->rectTransform()->WorldRect())});
    }
    return out;
}

// The field's first view leaves the first ring in the open, for any new field: each rock with its SCAN
// button, and later its make-up with BUILD and its outpost's marker, lies on the 1080x1920 screen and
// clear of the HUD (one asteroid used to sit under the top bar, its SCAN button showing through).
TEST(FieldPanelsScene, FirstViewShowsTheFirstRingInTheOpen) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        PlayerDriver p(seed);
        ASSERT_EQ(p.game().AsteroidCount(), 4);
        std::vector<ScreenRect> hud;
        std::vector<Graphic*> graphics;
        p.Find("Canvas/HUD")->GetComponentsInChildren<Graphic>(graphics);
        for (Graphic* g : graphics)
            if (g->isActiveAndEnabled() && g->color.a > 0 && g->rectTransform())
                hud.push_back({g->gameObject().Path(), g->rectTransform()->WorldRect()});
        ASSERT_GT(hud.size(), 8u);
        auto check = [&](const char* phase) {
            for (const ScreenRect& s : FieldPanels(p)) {
                EXPECT_TRUE(s.rect.x >= 0 && s.rect.y >= 0 && s.rect.x + s.rect.width <= 1080 && s.rect.y + s.rect.height <= 1920)
                    << phase << ": " << s.what << " leaves the screen";
                for (const ScreenRect& h : hud) EXPECT_FALSE(Overlap(s.rect, h.rect)) << phase << ": " << s.what << " under " << h.what;
            }
        };
        check("new game");
        p.ledger().AddCurrency(1e6, CurrencyType::Gold, false);
        for (int i = 0; i < 4; ++i) p.game().GetAsteroid(i)->SetState(AsteroidState::Scanned);
        p.scene.Step(PlayerDriver::kFrame);
        check("scanned");
        for (int i = 0; i < 4; ++i) p.game().BuildOutpost(i);
        p.scene.Advance(0.5);
        check("built");
        if (HasFailure()) return;
    }
}

// An outpost built on the rock farthest from the station, with one Skiff in slot 0, and its panel open.
struct OutpostOnFarRock {
    PlayerDriver p{5};
    Outpost* outpost = nullptr;

    OutpostOnFarRock() {
        GameManager& gm = p.game();
        int far = 0;
        auto distance = [&](int i) { return Vec3::Distance(gm.GetAsteroid(i)->gameObject().WorldPosition(), gm.FogCentre()); };
        for (int i = 1; i < gm.AsteroidCount(); ++i)
            if (distance(i) > distance(far)) far = i;
        gm.GetAsteroid(far)->SetState(AsteroidState::Scanned);
        p.ledger().AddCurrency(1000, CurrencyType::Gold, false);
        gm.BuildOutpost(far);
        outpost = gm.GetOutpost(0);
        ShipManager::Instance()->Purchase(0);
        ShipManager::Instance()->SetTarget(outpost, 0);
        ShipManager::Instance()->SelectShip(0);
        p.Press("WorldCanvas/OutpostMarkers/OutpostMarker0/Button");
        p.scene.Advance(0.6);
    }
};

TEST(FieldPanelsScene, ViewButtonGlidesTheCameraToTheOutpost) {
    OutpostOnFarRock f;
    ASSERT_NE(f.outpost, nullptr);
    const Vec3 goal = f.outpost->gameObject().WorldPosition();
    BasicCameraController* camera = BasicCameraController::Instance();
    ASSERT_GT((camera->Position().xy() - goal.xy()).Length(), 5);
    f.p.Press(kPanel + "/ViewButton");
    f.p.scene.Advance(0.6);
    // The pan's last frame lies a frame's step short of the goal.
    EXPECT_NEAR(camera->Position().x, goal.x, 0.1);
    EXPECT_NEAR(camera->Position().y, goal.y, 0.1);
    EXPECT_FALSE(IsOpen(f.p, kPanel));
}

// After a ship went into slot 0, the panel's SHIPS button opened the catalogue still picking for
// slot 0, and its EMPTY SLOT button emptied it.
TEST(FieldPanelsScene, ShipsButtonOpensTheCatalogueWithoutASlotToFill) {
    OutpostOnFarRock f;
    ASSERT_EQ(f.outpost->GetShipAtIndex(0), 0);
    f.p.Press(kPanel + "/ShipsButton");
    EXPECT_TRUE(IsOpen(f.p, "Canvas/Screens/UpgradesScreen"));
    EXPECT_FALSE(f.p.Find("Canvas/Screens/UpgradesScreen/SelectNone")->activeInHierarchy());
    ShipManager::Instance()->SelectNone();
    EXPECT_EQ(f.outpost->GetShipAtIndex(0), 0);
    EXPECT_EQ(ShipManager::Instance()->Count(0), 0);

    f.p.scene.Advance(0.6);
    f.p.Press("Canvas/Screens/UpgradesScreen/CloseButton");
    f.p.scene.Advance(0.6);
    f.p.Press(kPanel + "/Slots/Slot0");  // a slot's button still picks for that slot
    EXPECT_TRUE(f.p.Find("Canvas/Screens/UpgradesScreen/SelectNone")->activeInHierarchy());
}

}  // namespace
}  // namespace drift::test
