#pragma once
// One file that carries a player's game to another data folder or machine: the save and the
// preferences, each in its own file's form, inside one JSON document:
//   {"format": <the export's tag>, "version": 1, "save": {...save file...}, "prefs": {...prefs file...}}
#include <string>

#include "platform/services/FileFormat.h"
#include "platform/services/FilePrefs.h"
#include "platform/services/SaveStore.h"

namespace drift {

class SaveArchive {
public:
    // The game's names of the export and of the two files it carries.
    struct Formats {
        FileFormat archive;  // "drift-export"
        FileFormat save;
        FileFormat prefs;
    };

    struct Contents {
        std::string saveText;   // the save file's text, to be written as it is
        std::string prefsText;  // the preferences file's text
        SaveData save;          // what the save holds, every value read
        FilePrefs::Values prefs;
    };

    // Both texts must be sound files of their kinds (throws SaveFormatError saying which is not).
    static std::string Encode(const std::string& saveText, const std::string& prefsText, const Formats& formats);
    // Checks everything before anything is used: the document, the save (every entry of a known kind
    // holding a value of that kind) and the preferences. Throws SaveFormatError naming fileName and
    // the problem.
    static Contents Decode(const std::string& text, const std::string& fileName, const Formats& formats);
};

}  // namespace drift
