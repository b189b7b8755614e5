#include "console/GameBindings.h"

#include "console/OperationRegistry.h"
#include "console/SnapshotRegistry.h"
#include "core/SaveManager.h"

namespace drift {

void GameBindings::Register(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    RegisterSave(operations, snapshots);
}

// "save": whether the game has loaded, when the player last left (saved form), and whether saving
// is refused or last failed.
void GameBindings::RegisterSave(OperationRegistry& operations, SnapshotRegistry& snapshots) {
    operations.RegisterMethod("SaveManager.Save", &SaveManager::Save, {});
    snapshots.Add("save", []() -> nlohmann::json {
        SaveManager* saves = Scene::Active()->Instance<SaveManager>();
        if (!saves) return nullptr;
        return {{"gameStarted", saves->gameStarted},
                {"timeLeft", SaveManager::SaveDateTime(saves->timeLeft)},
                {"saveRefused", saves->saveRefused()},
                {"lastSaveFailed", saves->lastSaveFailed()}};
    });
}

}  // namespace drift
