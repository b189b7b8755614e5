#pragma once
// Drives the one save file of the game. At its start it loads every save participant (ISaveLoad)
// found in the active scene, inactive ones included; when the app goes to the background and at quit
// it asks them all for their tags and writes the file; on return it raises OnReturnToGame with the
// seconds away when they exceed two minutes.
//
// A save is all or nothing: when a participant's Save throws or two of them claim one tag, nothing is
// written and the previous file stays. A file that exists but cannot be read is never written over:
// participants get their defaults and every save of this session is refused (saveRefused()).
// A participant whose Load threw keeps the file's values for its tags in later saves.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ISaveLoad.h"
#include "core/SaveDictionary.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/services/DateTime.h"

namespace drift {

struct SaveManagerStatics {
    // Seconds the player was away; raised at load and on resume when above two minutes.
    Event<double> OnReturnToGame;
};

class SaveManager : public Component {
public:
    static SaveManager* Instance();
    static SaveManagerStatics& Statics();
    static Event<double>& OnReturnToGame() { return Statics().OnReturnToGame; }

    static constexpr double kReturnThresholdSeconds = 120;

    // Scene data.
    std::string filename = "Drift1/saveData.txt";  // relative to the app's data folder
    bool preventSave = false;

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
    std::vector<ISaveLoad*> GetAllSaveable() const;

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
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    DateTime Now() const;
    std::optional<SaveData> ReadFile();
    void LoadDefaults(const std::vector<ISaveLoad*>& participants);
    void LoadOne(ISaveLoad& participant, const SaveData& data);
    // Runs one participant's load; a throw is logged and reported as false.
    bool GuardedLoad(const ISaveLoad& participant, const std::function<void()>& load);
    void ReadTimeAway(const SaveData& data);
    void RaiseIfAway(double seconds);
    std::optional<SaveDictionary> CollectEntries();
    bool WriteFile(const SaveDictionary& entries);

    bool Attempt();
    bool LoadFailed(const ISaveLoad& participant) const;
    void SaveKeepingFileValues(ISaveLoad& participant, SaveDictionary& entries);
    void CarryForwardUnwrittenTags(SaveDictionary& entries);

    std::vector<const ISaveLoad*> failedLoads_;  // participants whose Load threw
    std::optional<SaveData> loadedData_;          // the file as loaded, kept only when some load failed

    bool saveRefused_ = false;
    bool lastSaveFailed_ = false;
};

}  // namespace drift
