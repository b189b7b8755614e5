#include "scene/MainScene.h"

#include "core/CurrencyController.h"
#include "core/DontDestroyDataHolder.h"
#include "core/SaveManager.h"

namespace drift {

namespace {

// First in scene order, so its Start (the load) runs before the other managers' Start in the first
// frame: they see their loaded or default state there.
void BuildSaveManager(Scene& scene) { scene.CreateObject("SaveManager")->AddComponent<SaveManager>(); }

void BuildPersistentHolder(Scene& scene) {
    scene.CreateObject("DontDestroyDataHolder")->AddComponent<DontDestroyDataHolder>();
}

// After the save manager: the ledger's start rule (10 gold for a player with nothing loaded) must run
// after the first-run default load, which would otherwise set gold back to 0. Its display links (gem
// label, gold counter, gain labels) are set by the builder of the top bar, once there is one.
void BuildLedger(Scene& scene) { scene.CreateObject("CurrencyController")->AddComponent<CurrencyController>(); }

}  // namespace

void BuildMainScene(Scene& scene) {
    scene.Build([&] {
        BuildSaveManager(scene);
        BuildPersistentHolder(scene);
        BuildLedger(scene);
    });
}

}  // namespace drift
