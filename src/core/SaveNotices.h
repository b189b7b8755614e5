#pragma once
// What the save frame tells the player on the message line (data/saves.json). An empty text tells
// nothing; the log says it all either way.
#include <string>

namespace drift {

struct SaveNotices {
    std::string restoredFromBackup;  // the save could not be read; a backup was loaded
    std::string restoredMissing;     // the save was missing; a backup was loaded
    std::string startedNew;          // neither the save nor any backup could be read
    std::string partKept;            // part of the save was skipped; a copy of the file was kept
    std::string cannotSave;          // a save failed (told once until one succeeds)
    std::string savingAgain;         // a save succeeded after failing
    std::string saveRefused;         // an unreadable save could not be moved aside: nothing is saved
    std::string newerSave;           // the save is a newer build's: it is left alone, nothing is saved

    // Throws ContentError naming the file, the path and the problem.
    static SaveNotices LoadFile(const std::string& path);
};

}  // namespace drift
