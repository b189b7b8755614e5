#pragma once
// Drives the one save file of the game. At its start it loads every save participant (ISaveLoad)
// found in the active scene, inactive ones included; when the app goes to the background, at quit
// and every autosave interval of play it asks them all for their tags and writes the file; on
// return it raises OnReturnToGame with the seconds away when they exceed two minutes.
//
// A save is all or nothing: when a participant's Save throws or two of them claim one tag, nothing is
// written and the previous file stays. A save that fails is retried sooner than the interval, and
// the player is told once on the message line (again once when saving works again).
//
// Recovery (SaveRecovery): a save that cannot be read is moved aside and the newest readable backup
// loaded, else the defaults; a missing save with backups loads the newest backup. The player is told.
// An unreadable file that cannot be moved aside is never saved over: every save of the session is
// then refused (saveRefused()); so is a save of a later format version (a newer build's), which is
// left in place. A file read only in part (a participant reported a record it skipped,
// an entry key this build does not know) is kept as a copy before a save drops that part.
//
// What a save keeps of the loaded file: tags no participant writes (a newer build's) go back
// unchanged; a participant whose Load threw keeps the file's values for its tags.
//
// Time: "timeLeft" is the trusted clock (UTC), with "timeZone" = "UTC"; a save without the zone is
// an older build's local time and is read as such. The trusted clock is held no earlier than the
// loaded save's time, so a clock set back counts as no time away.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/AutosaveSchedule.h"
#include "core/ISaveLoad.h"
#include "core/SaveDamageReport.h"
#include "core/SaveDictionary.h"
#include "core/SaveNotices.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/services/DateTime.h"

namespace drift {

struct RecoveredSave;

struct SaveManagerStatics {
    // Seconds the player was away; raised at load and on resume when above two minutes.
    Event<double> OnReturnToGame;
    // Raised by every save that goes ahead, before any participant writes its tags: what is still on
    // its way into a participant's state (a reward in flight) is settled here so the file holds it.
    Event<> OnBeforeSave;
};

class SaveManager : public Component {
public:
    static SaveManager* Instance();
    static SaveManagerStatics& Statics();
    static Event<double>& OnReturnToGame() { return Statics().OnReturnToGame; }

    static constexpr double kReturnThresholdSeconds = 120;
    // Seconds of play between two rolling backups.
    static constexpr double kBackupSpacingSeconds = 600;
    // A saved time further ahead of the trusted clock than this is taken as damage, not as a clock
    // set back: the clock is not held there (it would finish every timed thing at once).
    static constexpr double kMaxHoldSeconds = 30 * 86400.0;
    static constexpr const char* kSaveFile = "Drift1/saveData.txt";
    // The preference holding the autosave interval in seconds.
    static constexpr const char* kAutosavePref = "autosaveSeconds";

    // Scene data.
    std::string filename = kSaveFile;  // relative to the app's data folder
    bool preventSave = false;
    SaveNotices notices;

    // The moment the player last left (from the file at load, from the trusted clock at pause).
    DateTime timeLeft;
    bool gameStarted = false;  // Load has finished

    // Load runs once, at the manager's start. Save returns whether the file was written; it writes
    // nothing before Load has run, so an early pause or quit cannot replace the player's file.
    void Load();
    bool Save();
    bool saveRefused() const { return saveRefused_; }
    // Whether the latest Save() was meant to write (preventSave off) and wrote nothing.
    bool lastSaveFailed() const { return lastSaveFailed_; }
    // The file the game was loaded from (the save or a backup); empty for a new game.
    const std::string& loadedFrom() const { return loadedFrom_; }
    std::vector<ISaveLoad*> GetAllSaveable() const;
    const AutosaveSchedule& autosave() const { return schedule_; }

    // For participants during their Load: a record was skipped because it could not be read. The
    // file is then kept as a copy before a save drops the record.
    void ReportUnreadRecord(const std::string& what);

    // Saved date-time text: year:month:day:hour:minute:second, no leading zeros ("2019:3:7:14:5:9").
    static std::string SaveDateTime(DateTime t);
    // Empty text gives defaultTime silently; a field count other than 6 logs "Failed to load time!"
    // and gives defaultTime; a field that is no integer or no valid date-time throws.
    static DateTime GetDateTime(const std::string& text, DateTime defaultTime);
    // Saved position text: x,y,z with at most 7 significant digits ("1.5,-2,0").
    static std::string SaveVector3(Vec3 position);
    // Missing or unreadable fields give 0; fields past the third are ignored.
    static Vec3 LoadVector3(const std::string& text);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    DateTime Now() const;
    void ReadAutosavePreference();
    void HoldClockAtSavedTime(const SaveData& data);
    void LoadDefaults(const std::vector<ISaveLoad*>& participants);
    void LoadOne(ISaveLoad& participant, const SaveData& data);
    // Runs one participant's load; a throw is logged and reported as false.
    bool GuardedLoad(const ISaveLoad& participant, const std::function<void()>& load);
    // Keeps a copy of a file read only in part; returns whether a new copy was made.
    bool KeepPartlyReadFile(const SaveData& data);
    void ReadTimeAway(const SaveData& data);
    void RaiseIfAway(double seconds);
    void TellLoadOutcome(const RecoveredSave& recovered, bool copyKept);
    void TellSaveOutcome(bool saved);
    void Tell(const std::string& text);

    bool Attempt();
    std::optional<SaveDictionary> CollectEntries(bool backupDue);
    bool WriteFile(const SaveDictionary& entries);
    void TakeBackup();
    bool LoadFailed(const ISaveLoad& participant) const;
    void SaveKeepingFileValues(ISaveLoad& participant, SaveDictionary& entries);
    void CarryForwardUnwrittenTags(SaveDictionary& entries);

    std::vector<const ISaveLoad*> failedLoads_;  // participants whose Load threw
    std::optional<SaveData> loadedData_;          // the file as loaded
    std::string loadedFrom_;
    int unreadRecords_ = 0;
    // Records and values the participants skipped or mended in this load (SaveDataWrapper::ReportDamage).
    SaveDamageReport damage_;

    AutosaveSchedule schedule_;
    double playSinceBackup_ = kBackupSpacingSeconds;
    bool saveRefused_ = false;
    bool lastSaveFailed_ = false;
    bool failing_ = false;  // the player was told that saving fails
};

}  // namespace drift
