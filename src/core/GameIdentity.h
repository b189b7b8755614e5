#pragma once
// The game's own names where the game-agnostic platform needs them: the data folder's name, the
// format tags of its files and the install-attribution key. The programs hand them to the platform's
// services (console/ProgramServices, DataFolder::Find).
#include "platform/services/FileFormat.h"
#include "platform/services/SaveArchive.h"

namespace drift {

struct GameIdentity {
    static constexpr const char* kFolderName = "drift";  // under $XDG_DATA_HOME or ~/.local/share
    static constexpr const char* kAttributionApiKey = "drift-attribution-key";
    static FileFormat SaveFormat() { return {"drift-save", "Drift save"}; }
    static FileFormat PrefsFormat() { return {"drift-prefs", "Drift preferences file"}; }
    static FileFormat ExportFormat() { return {"drift-export", "Drift export"}; }
    static SaveArchive::Formats ArchiveFormats() { return {ExportFormat(), SaveFormat(), PrefsFormat()}; }
};

}  // namespace drift
