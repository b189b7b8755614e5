#include "frontend/TextDrawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "RenderHarness.h"
#include "ui/SplashScreen.h"
#include "core/CurrencyController.h"
#include "field/Asteroid.h"
#include "field/GameManager.h"
#include "field/MiningStation.h"
#include "field/Outpost.h"
#include "fleet/ShipManager.h"
#include "frontend/Palette.h"
#include "frontend/SceneSetup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "scene/MainScene.h"

namespace drift {
namespace {

// WCAG's relative luminance of an sRGB colour, and the contrast ratio of two colours (1 to 21).
float Luminance(Color c) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The real field at its first view, in a 540x960 window, with every kind of world panel on show:
// an outpost waiting for ships, one whose ship mines, a scanned rock with its make-up and BUILD, an
// unscanned rock's SCAN (or, in the second picture, the scanner's HURRY), and the station's gains.
struct FieldInPlay {
    Scene scene{5};
    RenderHarness harness{540, 960};
    std::vector<int> rocks;  // nearest the centre first

    FieldInPlay() {
        scene.SetServices(Services::Headless());
        BuildMainScene(scene);
        SceneSetup::EnsureCamera(scene);
        scene.Step(1.0f / 60);
        Scene::ActiveScope active(scene);
        SplashScreen::Instance()->ForceClose();  // the start-up splash would cover the field
        GameManager& gm = *GameManager::Instance();
        for (int i = 0; i < gm.AsteroidCount(); ++i) rocks.push_back(i);
        auto distance = [&](int i) { return Vec3::Distance(gm.GetAsteroid(i)->gameObject().WorldPosition(), gm.FogCentre()); };
        std::sort(rocks.begin(), rocks.end(), [&](int a, int b) { return distance(a) < distance(b); });
        CurrencyController::Instance()->AddCurrency(1e6, CurrencyType::Gold, false);
        for (int k = 0; k < 3; ++k) gm.GetAsteroid(rocks[size_t(k)])->SetState(AsteroidState::Scanned);
        gm.BuildOutpost(rocks[0]);
        gm.BuildOutpost(rocks[1]);
        ShipManager::Instance()->Purchase(0);
        gm.GetOutpost(1)->SetShip(0, 0);
        ShipManager::Instance()->RemoveShip(0);
        scene.Advance(3);
        MiningStation::Instance()->Tap();
        scene.Advance(0.2);
    }
    void StartScan() {
        Scene::ActiveScope active(scene);
        GameManager::Instance()->ScanAsteroid(GameManager::Instance()->GetAsteroid(rocks[3]));
        scene.Advance(0.5);
    }
    // The world panels' texts as drawn, each with the mean colour of what lies behind it.
    struct Seen {
        DrawnText text;
        Color behind;
    };
    std::vector<Seen> WorldTexts(const std::string& pictureName) {
        std::vector<DrawnText> drawn;
        harness.renderer().RecordTexts(&drawn);
        harness.Render(scene).Save(pictureName);  // to look at
        harness.renderer().RecordTexts(nullptr);
        std::erase_if(drawn, [](const DrawnText& d) { return !d.worldSpace || d.max.x < 0 || d.min.x > 540 || d.max.y < 0 || d.min.y > 960; });
        std::vector<Text*> hidden;
        for (const DrawnText& d : drawn) hidden.push_back(const_cast<Text*>(d.text));
        for (Text* t : hidden) t->SetEnabled(false);
        const Picture behind = harness.Render(scene);
        for (Text* t : hidden) t->SetEnabled(true);
        std::vector<Seen> seen;
        for (const DrawnText& d : drawn) {
            const int x0 = std::clamp(int(d.min.x), 0, 539), x1 = std::clamp(int(d.max.x) + 1, x0 + 1, 540);
            const int y0 = std::clamp(int(d.min.y), 0, 959), y1 = std::clamp(int(d.max.y) + 1, y0 + 1, 960);
            seen.push_back({d, behind.Mean(x0, y0, x1, y1)});
        }
        return seen;
    }
};

// At the default view a player reads every world panel without zooming in: each text at least 11 px
// high at 540x960 (the outpost's "ASSIGN SHIPS" was about 6 px), in a colour that stands out from
// what lies behind it by WCAG's 4.5:1.
TEST(TextDrawer, WorldPanelTextsAreReadableAtTheDefaultView) {
    FieldInPlay f;
    std::vector<FieldInPlay::Seen> seen = f.WorldTexts("world_panels.png");
    f.StartScan();
    for (FieldInPlay::Seen& s : f.WorldTexts("world_panels_scanning.png")) seen.push_back(s);
    std::vector<std::string> shown;
    for (const FieldInPlay::Seen& s : seen) {
        const std::string name = s.text.text->gameObject().Path() + " \"" + s.text.text->text + "\"";
        shown.push_back(name);
        EXPECT_GE(s.text.smallestPixels, 11) << name;
        for (Color c : s.text.colours) {
            const float a = c.a * s.text.alpha;
            const Color face = Mix(s.behind, WithAlpha(c, 1), a);
            EXPECT_GE(Contrast(face, s.behind), 4.5f) << name << " on (" << s.behind.r << ", " << s.behind.g << ", " << s.behind.b << ")";
        }
    }
    std::ostringstream all;
    for (const std::string& n : shown) all << n << "\n";
    for (const char* expected : {"ASSIGN SHIPS", "CARGO: ", "Outpost #1", "SCAN", "BUILD", "MINE", "HURRY", "% COMMON"})
        EXPECT_NE(all.str().find(expected), std::string::npos) << expected << " not on show in:\n" << all.str();
}

}  // namespace
}  // namespace drift
