/*
 * Chooses the save data to start from. Load tries the main file first and turns to the backups
 * when that yields nothing. Each attempt goes through TryLoad, which returns data or records in
 * the shared RecoveredSave what went wrong, moving damaged files aside on the way. Standard
 * exceptions from loading, moving and listing end as log lines, so the caller reads the outcome
 * from the result.
 */
#include "core/SaveRecovery.h"

#include <exception>

#include "core/SavedTime.h"
#include "platform/engine/Log.h"

namespace drift {

RecoveredSave SaveRecovery::Load(const std::string& filename) {
    RecoveredSave result;
    if (store_.Exists(filename)) {
        if (std::optional<SaveData> data = TryLoad(filename, result)) {
            result.data = std::move(data);
            result.path = filename;
            return result;
        }
        // Also set for a newer build's save, which TryLoad left in place. LoadNewestBackup uses
        // the flag to tell a save that is there from one that is missing.
        result.saveUnreadable = true;
    }
    LoadNewestBackup(filename, result);
    return result;
}

std::optional<SaveData> SaveRecovery::TryLoad(const std::string& path, RecoveredSave& result) {
    try {
        return store_.LoadAll(path);
    } catch (const SaveFromNewerBuild& e) {
        // Not damaged: left where the newer build will look for it, and never saved over.
        result.newerFiles.push_back(path);
        log_.Error("Save file " + path + " was written by a newer Drift and cannot be read here: " + e.what() +
                   "; it is left as it is and nothing will be saved this session");
        return std::nullopt;
    } catch (const std::exception& e) {
        log_.Error("Save file " + path + " could not be read: " + e.what());
    }
    // Reached only from the general catch; the newer-build branch has already returned, so its
    // file is not moved.
    MoveAside(path, result);
    return std::nullopt;
}

void SaveRecovery::MoveAside(const std::string& path, RecoveredSave& result) {
    try {
        const std::string aside = store_.MoveAside(path);
        result.movedAside.push_back(aside);
        log_.Warning("Moved the unreadable " + path + " aside to " + aside + "; it is kept as it is");
    } catch (const std::exception& e) {
        // The first failure is kept; any text here is enough to make mustNotSave() true.
        if (result.asideProblem.empty()) result.asideProblem = path + ": " + e.what();
        log_.Error("The unreadable " + path + " could not be moved aside (" + e.what() +
                   "); nothing will be saved over it this session");
    }
}

void SaveRecovery::LoadNewestBackup(const std::string& filename, RecoveredSave& result) {
    std::vector<std::string> backups;
    try {
        backups = store_.Backups(filename);
    } catch (const std::exception& e) {
        log_.Error("The backups of " + filename + " could not be listed: " + std::string(e.what()));
    }
    if (backups.empty() && !result.saveUnreadable) return;  // a first run
    if (!result.saveUnreadable) {
        result.saveMissing = true;
        log_.Warning("Save file " + filename + " is missing; looking for its newest readable backup");
    }
    std::optional<DateTime> bestTime;
    for (const std::string& path : backups) {
        std::optional<SaveData> data = TryLoad(path, result);
        if (!data) continue;
        const std::optional<DateTime> written = SavedTime::WrittenAt(*data, localClock_);
        // The first readable backup is taken even without a time. After that only a strictly later
        // time replaces it, so a tie keeps the one listed earlier: with no time, 10:00 and 10:00,
        // the second wins.
        const bool newer = !result.data || (written && (!bestTime || *written > *bestTime));
        if (!newer) continue;
        result.data = std::move(data);
        result.path = path;
        bestTime = written;
    }
    if (!result.data) {
        log_.Error("No backup of " + filename + " could be read: starting a new game");
        return;
    }
    result.fromBackup = true;
    log_.Warning("Loaded the backup " + result.path +
                 (bestTime ? " saved at " + bestTime->ToString() + " UTC" : std::string(" (no saved time)")));
}

}  // namespace drift
