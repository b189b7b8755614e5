#pragma once
// The game manager's small field with the field panels built on it as the main scene builds them
// (outpost panel, asteroid screen, outpost list, their HUD buttons and the game manager's hooks), under
// the roots "Screens" and "HUD".
#include <string>

#include "field/GameManagerFixture.h"
#include "panels/AsteroidMenu.h"
#include "panels/OutpostMenu.h"
#include "panels/OutpostUI.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "scene/MainSceneParts.h"
#include "scene/PanelsBuilder.h"

namespace drift::test {

struct PanelFixture : GameManagerFixture {
    MainSceneParts parts;
    OutpostMenu* menu = nullptr;
    AsteroidMenu* asteroidList = nullptr;
    OutpostUI* outpostList = nullptr;

    PanelFixture() {
        scene.Build([&] {
            parts.gameManager = gm;
            parts.ships = catalogue;
            parts.currency = ledger;
            parts.screens = scene.CreateObject("Screens");
            parts.hud = scene.CreateObject("HUD");
            PanelsBuilder::Build(scene, parts);
        });
        menu = scene.Find("Screens/OutpostMenu")->GetComponent<OutpostMenu>();
        asteroidList = scene.Find("Screens/AsteroidScreen/AsteroidMenu")->GetComponent<AsteroidMenu>();
        outpostList = scene.Find("Screens/OutpostUI")->GetComponent<OutpostUI>();
    }

    // Builds on the rock with exactly the gold it costs.
    Outpost* Build(int rock) {
        SetGold(gm->NextOutpostCost());
        gm->BuildOutpost(rock);
        return gm->GetOutpost(gm->GetOutpostCount() - 1);
    }

    GameObject* At(const std::string& path) {
        GameObject* g = scene.Find(path);
        if (!g) ADD_FAILURE() << "no object at " << path;
        return g;
    }
    Text* TextAt(const std::string& path) {
        GameObject* g = At(path);
        return g ? g->GetComponent<Text>() : nullptr;
    }
    Button* ButtonAt(const std::string& path) {
        GameObject* g = At(path);
        return g ? g->GetComponent<Button>() : nullptr;
    }
};

}  // namespace drift::test
