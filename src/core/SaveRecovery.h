#pragma once
// Finds what the save frame loads at start: the save when it can be read; otherwise the newest of
// its backups that can be (by the time each was saved; the previous save wins a tie); otherwise
// nothing. Every file it cannot read is moved aside under a dated name before anything could write
// over it; a file of a later format version is not damaged and stays where it is (nothing may then
// be saved). A save that is missing while backups exist is a lost file, not a first run.
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Clock.h"
#include "platform/services/SaveStore.h"

namespace drift {

class Log;

struct RecoveredSave {
    std::optional<SaveData> data;  // nothing: first run, or nothing could be read
    std::string path;              // the file data came from
    bool fromBackup = false;
    bool saveUnreadable = false;  // the save was there and could not be read
    bool saveMissing = false;     // no save, but backups were there
    std::vector<std::string> movedAside;
    // Set when an unreadable file could not be moved aside: nothing may be saved over it.
    std::string asideProblem;
    // Files of a newer build, left in place: nothing may be saved over them either.
    std::vector<std::string> newerFiles;

    bool firstRun() const { return !data && !saveUnreadable && !saveMissing; }
    bool mustNotSave() const { return !asideProblem.empty() || !newerFiles.empty(); }
};

class SaveRecovery {
public:
    SaveRecovery(ISaveStore& store, Log& log, const IClock& localClock)
        : store_(store), log_(log), localClock_(localClock) {}

    RecoveredSave Load(const std::string& filename);

private:
    // The file's data, or nullopt after logging why and moving it aside.
    std::optional<SaveData> TryLoad(const std::string& path, RecoveredSave& result);
    void MoveAside(const std::string& path, RecoveredSave& result);
    void LoadNewestBackup(const std::string& filename, RecoveredSave& result);

    ISaveStore& store_;
    Log& log_;
    const IClock& localClock_;
};

}  // namespace drift
