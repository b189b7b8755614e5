/*
 * Reads the player's save messages from a JSON file: each text comes from the root's "notices"
 * object, and both readers are finished, inner one first, before the result is returned.
 */
#include "core/SaveNotices.h"

#include "platform/content/ContentReader.h"

namespace drift {

SaveNotices SaveNotices::LoadFile(const std::string& path) {
    // Declared first, so the parsed document outlives both readers made from it.
    const nlohmann::json j = ContentReader::LoadFile(path);
    ContentReader root = ContentReader::Root(j, path);
    ContentReader n = root.Object("notices");
    SaveNotices s;
    s.restoredFromBackup = n.Text("restoredFromBackup");
    s.restoredMissing = n.Text("restoredMissing");
    s.startedNew = n.Text("startedNew");
    s.partKept = n.Text("partKept");
    s.cannotSave = n.Text("cannotSave");
    s.savingAgain = n.Text("savingAgain");
    s.saveRefused = n.Text("saveRefused");
    s.newerSave = n.Text("newerSave");
    n.Done();
    root.Done();
    return s;
}

}  // namespace drift
