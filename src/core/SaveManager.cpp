/*
 * Loads the save file into the scene's participants once at start and from then on gathers their
 * values back into it. Load settles the clock before the participants read, then sees to the copy
 * of a partly read file and the time away, and sets gameStarted last. A save runs through Save,
 * Attempt, CollectEntries and WriteFile, with TakeBackup after it when enough play has gathered.
 * saveRefused_, failedLoads_ and loadedData_ are filled during loading and decide later whether a
 * save goes ahead and which values it takes from the loaded file instead of a participant.
 */
#include "core/SaveManager.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "core/ObjectFinder.h"
#include "core/PlayerNotice.h"
#include "core/SaveDataWrapper.h"
#include "core/SaveRecovery.h"
#include "core/SavedTime.h"
#include "core/TextFields.h"
#include "core/TypeName.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"

namespace drift {

namespace {

constexpr const char* kTimeTag = SavedTime::kTimeTag;
constexpr const char* kZoneTag = SavedTime::kZoneTag;
// Seconds of play since the newest rolling backup, carried across runs.
constexpr const char* kPlayTag = "playSinceBackup";

// The manager writes these tags itself. Were they carried forward from the loaded file, adding
// them again would throw and abandon the save.
bool IsManagerTag(const std::string& tag) { return tag == kTimeTag || tag == kZoneTag || tag == kPlayTag; }

using TextFields::Split;
using TextFields::Trim;

// The whole field as a float, or 0 when it does not parse.
float ParseCoordinate(std::string_view field) {
    std::string_view s = Trim(field);
    // std::from_chars accepts a minus sign but no leading plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must fill the field: "1.5x" gives 0, not 1.5.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return 0;
    return value;
}

std::string FormatCoordinate(float v) {
    char buf[32];
    // std::to_chars ignores the locale, so the decimal mark stays a point and cannot be mistaken
    // for the comma between coordinates.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string ParticipantName(const ISaveLoad& p) {
    if (auto* c = dynamic_cast<const Component*>(&p)) return c->TypeName();
    return ShortTypeName(typeid(p));
}

}  // namespace

SaveManager* SaveManager::Instance() { return Scene::Active()->Instance<SaveManager>(); }
SaveManagerStatics& SaveManager::Statics() { return Scene::Active()->Statics<SaveManagerStatics>(); }

void SaveManager::Awake() { scene().SetInstance(this); }
void SaveManager::Start() { Load(); }

void SaveManager::Update() {
    if (!gameStarted || preventSave) return;
    const double played = time().unscaledDeltaTime;
    // Play is counted towards the next backup even while saves are refused; only the autosave tick
    // is skipped then.
    playSinceBackup_ += played;
    if (!saveRefused_ && schedule_.Tick(played)) Save();
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) {
        timeLeft = Now();
        Save();
        return;
    }
    // A resume before Load has finished has no departure time to measure from.
    if (!gameStarted) return;
    RaiseIfAway(Now().SecondsSince(timeLeft));
}

void SaveManager::OnApplicationQuit() { Save(); }

DateTime SaveManager::Now() const { return services().trustedClock->Now(); }

std::vector<ISaveLoad*> SaveManager::GetAllSaveable() const { return ObjectFinder::FindAllObjectsOfType<ISaveLoad>(); }

// The count is looked at once, in KeepPartlyReadFile, after all participants have loaded, so it
// matters only when raised during their Load.
void SaveManager::ReportUnreadRecord(const std::string& what) {
    ++unreadRecords_;
    log().Warning("Save record skipped: " + what);
}

// ---- Load ----

void SaveManager::Load() {
    const std::vector<ISaveLoad*> participants = GetAllSaveable();
    // Until the file says otherwise: a resume that comes without a pause then measures no time away.
    timeLeft = Now();
    ReadAutosavePreference();
    RecoveredSave recovered = SaveRecovery(*services().saveStore, log(), *services().localClock).Load(filename);
    if (recovered.mustNotSave()) saveRefused_ = true;
    loadedFrom_ = recovered.path;
    bool copyKept = false;
    if (recovered.data) {
        const SaveData& data = *recovered.data;
        // The clock is held before anything reads the time, so the participants and the time away
        // are measured against the same corrected clock.
        HoldClockAtSavedTime(data);
        timeLeft = Now();
        for (ISaveLoad* p : participants) LoadOne(*p, data);
        const SaveValue* played = data.Find(kPlayTag);
        const double* seconds = played ? std::get_if<double>(played) : nullptr;
        // A missing, negative or NaN count, or one of another kind, becomes the full spacing of
        // 600 s, which makes a backup due with the first save.
        playSinceBackup_ = seconds && *seconds >= 0 ? *seconds : kBackupSpacingSeconds;
        // This has to follow the participants' loads, since they fill damage_ and unreadRecords_.
        copyKept = KeepPartlyReadFile(data);
        ReadTimeAway(data);
        // Moving from the optional leaves it engaged, so TellLoadOutcome can still test
        // recovered.data for presence. Its contents, and the data reference to them, must not be
        // read after this.
        loadedData_ = std::move(recovered.data);
    } else {
        LoadDefaults(participants);
    }
    TellLoadOutcome(recovered, copyKept);
    // Attempt refuses to save until this is set, so a save asked for while participants are still
    // loading cannot write half-loaded state.
    gameStarted = true;
}

void SaveManager::ReadAutosavePreference() {
    IPrefs& prefs = *services().prefs;
    if (!prefs.HasKey(kAutosavePref)) return;
    // INT_MIN marks that no int came back; the preference is then read as a float.
    double asked = prefs.GetInt(kAutosavePref, INT_MIN);
    if (asked == INT_MIN) asked = prefs.GetFloat(kAutosavePref, float(AutosaveSchedule::kDefaultSeconds));
    schedule_.SetInterval(asked);
    // A difference means the schedule did not take the interval as asked, and the log names both
    // values.
    if (schedule_.interval() != asked) {
        char text[160];
        std::snprintf(text, sizeof text, "Autosave every %g s (preference \"%s\") is outside 10 s to 5 min; saving every %g s",
                      asked, kAutosavePref, schedule_.interval());
        log().Warning(text);
    }
}

void SaveManager::HoldClockAtSavedTime(const SaveData& data) {
    const std::optional<DateTime> written = SavedTime::WrittenAt(data, *services().localClock);
    if (!written) return;
    const double ahead = written->SecondsSince(Now());
    // A save written 3 days ahead of the clock holds the clock at that time, so the time away
    // comes out as zero. One written 40 days ahead is past the 30-day limit and leaves the clock
    // alone.
    if (ahead > kMaxHoldSeconds) {
        log().Warning("The save's time " + written->ToString() + " UTC is more than 30 days ahead of the clock (" +
                      Now().ToString() + " UTC): taken as damaged, the clock is not held there");
        return;
    }
    if (ahead > 0)
        log().Warning("The clock is " + std::to_string(int64_t(ahead)) +
                      " s behind the last save: no time away is counted");
    services().trustedClock->NeverBefore(*written);
}

void SaveManager::LoadDefaults(const std::vector<ISaveLoad*>& participants) {
    for (ISaveLoad* p : participants)
        if (GuardedLoad(*p, [&] { p->LoadDefault(); })) log().Info("Loading " + ParticipantName(*p) + " as default");
}

// A participant that throws is remembered by address; CollectEntries later asks LoadFailed about
// it and keeps the file's values for its tags.
void SaveManager::LoadOne(ISaveLoad& participant, const SaveData& data) {
    if (!GuardedLoad(participant, [&] { participant.Load(SaveDataWrapper(data, &damage_)); }))
        failedLoads_.push_back(&participant);
}

// Catches every exception, so one participant's failure does not keep the others from loading.
bool SaveManager::GuardedLoad(const ISaveLoad& participant, const std::function<void()>& load) {
    std::string type, message;
    try {
        load();
        return true;
    } catch (const std::exception& e) {
        // typeid on the caught reference gives the type actually thrown, not std::exception.
        type = FullTypeName(typeid(e));
        message = e.what();
    } catch (...) {
        type = "unknown exception";
    }
    // No stack traces in C++: the message stands in for one.
    log().Info("Exception caught whilst loading: " + ParticipantName(participant));
    log().Error(type);
    if (!message.empty()) log().Error(message);
    return false;
}

bool SaveManager::KeepPartlyReadFile(const SaveData& data) {
    for (const std::string& note : data.Notes()) log().Warning(note);
    // A participant whose Load threw keeps the file's values of its tags in every save, so nothing of
    // it is lost; what a save would drop is a record skipped or an entry key read past.
    if (data.Notes().empty() && unreadRecords_ == 0 && damage_.Empty()) return false;
    try {
        const std::string copy = services().saveStore->KeepCopy(loadedFrom_);
        if (copy.empty()) return false;  // kept at an earlier start
        log().Warning("Part of " + loadedFrom_ + " could not be read; a copy is kept as " + copy);
        return true;
    } catch (const std::exception& e) {
        // What could not be read would be lost by the next save.
        saveRefused_ = true;
        log().Error("Part of " + loadedFrom_ + " could not be read and no copy of it could be kept (" + e.what() +
                    "); nothing will be saved over it this session");
        return false;
    }
}

void SaveManager::ReadTimeAway(const SaveData& data) {
    if (!data.HasTag(kTimeTag)) return;
    // The time is taken once, so an empty or unreadable saved time falls back to exactly this
    // moment and gives zero seconds away.
    const DateTime now = Now();
    try {
        const std::string text = SaveDataWrapper(data, &damage_).LoadData(kTimeTag, "");
        timeLeft = GetDateTime(text, now);
        // An older build's local time (GetDateTime above has thrown for a damaged one).
        if (!SavedTime::InUtc(data) && !text.empty() && SavedTime::Parse(text))
            timeLeft = services().localClock->ToUtc(timeLeft);
    } catch (const std::exception& e) {
        // Same outcome as an unreadable time of another shape: no time away.
        log().Error(std::string("Saved \"timeLeft\" could not be read: ") + e.what());
        timeLeft = now;
        return;
    }
    RaiseIfAway(now.SecondsSince(timeLeft));
}

void SaveManager::RaiseIfAway(double seconds) {
    // Exactly 120 s raises nothing; the time away has to be longer.
    if (seconds > kReturnThresholdSeconds) Statics().OnReturnToGame.Raise(seconds);
}

// An empty notice text switches that message off, in the log as well.
void SaveManager::Tell(const std::string& text) {
    if (text.empty()) return;
    log().Info("Message to the player: " + text);
    PlayerNotice::Raise(scene(), text);
}

// Tells at most one message, the first that applies. A newer build's save comes before the general
// refusal because it also blocks saving but has its own text. saveRefused_ may also have been set
// by KeepPartlyReadFile, when the data did load.
void SaveManager::TellLoadOutcome(const RecoveredSave& recovered, bool copyKept) {
    if (!recovered.newerFiles.empty())
        Tell(notices.newerSave);
    else if (saveRefused_)
        Tell(notices.saveRefused);
    else if (!recovered.data && !recovered.firstRun())
        Tell(notices.startedNew);
    else if (recovered.fromBackup)
        Tell(recovered.saveMissing ? notices.restoredMissing : notices.restoredFromBackup);
    else if (copyKept)
        Tell(notices.partKept);
}

// failing_ keeps the messages to one per change: two failed saves followed by a good one tell
// cannotSave once and savingAgain once. A refused session stays silent here, as TellLoadOutcome
// has already spoken.
void SaveManager::TellSaveOutcome(bool saved) {
    if (!saved && !failing_ && !saveRefused_) {
        failing_ = true;
        Tell(notices.cannotSave);
    } else if (saved && failing_) {
        failing_ = false;
        Tell(notices.savingAgain);
    }
}

// ---- Save ----

bool SaveManager::Save() {
    // A prevented save is not a failure: lastSaveFailed_, the schedule and the player's messages
    // stay untouched.
    if (preventSave) return false;
    const bool saved = Attempt();
    lastSaveFailed_ = !saved;
    // Before loading has finished, a refused save neither moves the schedule nor alarms the
    // player.
    if (gameStarted) {
        schedule_.Saved(saved);
        TellSaveOutcome(saved);
    }
    return saved;
}

bool SaveManager::Attempt() {
    if (saveRefused_) {
        log().Warning("Not saving: a save file could not be read at start and is kept as it is");
        return false;
    }
    if (!gameStarted) {
        log().Warning("Not saving: the save file has not been loaded yet");
        return false;
    }
    log().Info("Saving!");
    scene().Statics<SaveManagerStatics>().OnBeforeSave.Raise();
    // Decided once, before the entries are collected, so the play count written to the file agrees
    // with whether a backup follows.
    const bool backupDue = playSinceBackup_ >= kBackupSpacingSeconds;
    std::optional<SaveDictionary> entries = CollectEntries(backupDue);
    if (!entries || !WriteFile(*entries)) return false;
    // Reached only when the file was written; a failed backup does not turn the save into a
    // failure.
    if (backupDue) TakeBackup();
    return true;
}

std::optional<SaveDictionary> SaveManager::CollectEntries(bool backupDue) {
    SaveDictionary entries;
    // Names whoever is being asked at the moment, so that the log can tell which participant made
    // the save fail.
    std::string who;
    try {
        for (ISaveLoad* p : GetAllSaveable()) {
            who = ParticipantName(*p);
            if (LoadFailed(*p))
                SaveKeepingFileValues(*p, entries);
            else
                p->Save(entries);
        }
        who = TypeName();
        // Runs after every participant has written, because only then is it known which of the
        // file's tags were left out.
        CarryForwardUnwrittenTags(entries);
        entries.Add(kTimeTag, SaveDateTime(Now()));
        entries.Add(kZoneTag, std::string(SavedTime::kUtc));
        // The backup taken with this save restarts the count.
        entries.Add(kPlayTag, backupDue ? 0.0 : playSinceBackup_);
    } catch (const std::exception& e) {
        log().Error("Save abandoned: " + who + " failed to save (" + FullTypeName(typeid(e)) + ": " + e.what() +
                    "); " + filename + " is left as it was");
        return std::nullopt;
    } catch (...) {
        log().Error("Save abandoned: " + who + " failed to save (unknown exception); " + filename +
                    " is left as it was");
        return std::nullopt;
    }
    return entries;
}

void SaveManager::TakeBackup() {
    try {
        services().saveStore->AddBackup(filename);
        // Reset only after the backup succeeded. On a throw the count stays at 600 s or more, so
        // the next save finds a backup due again.
        playSinceBackup_ = 0;
    } catch (const std::exception& e) {
        log().Warning(std::string("No rolling backup taken: ") + e.what() + "; trying again at the next save");
    }
}

// Compares addresses. Nothing takes an entry out of failedLoads_, so a participant that failed
// counts as failed for the manager's lifetime.
bool SaveManager::LoadFailed(const ISaveLoad& participant) const {
    return std::find(failedLoads_.begin(), failedLoads_.end(), &participant) != failedLoads_.end();
}

// A participant that could not read its tags holds partial or default state; writing that would
// replace the player's progress. Its tags keep the file's values until a later version reads them.
void SaveManager::SaveKeepingFileValues(ISaveLoad& participant, SaveDictionary& entries) {
    // The participant saves into a dictionary of its own just to show which tags it uses. If the
    // file holds 50 under a tag and the participant now offers 0, 50 is written; a tag the file
    // lacks gets the participant's value. File tags it does not offer are left to
    // CarryForwardUnwrittenTags.
    SaveDictionary own;
    participant.Save(own);
    for (const auto& [tag, value] : own.Entries()) {
        const SaveValue* kept = loadedData_ ? loadedData_->Find(tag) : nullptr;
        entries.Add(tag, kept ? *kept : value);
    }
}

// Tags of the loaded file that no participant wrote this time go back as they were: a newer build's,
// or a list a participant could not restore. A participant clears a tag by writing its empty value.
void SaveManager::CarryForwardUnwrittenTags(SaveDictionary& entries) {
    // A game started from defaults has no loaded file to carry anything from.
    if (!loadedData_) return;
    for (const auto& [tag, value] : loadedData_->Values())
        if (!IsManagerTag(tag) && !entries.Contains(tag)) entries.Add(tag, value);
}

bool SaveManager::WriteFile(const SaveDictionary& entries) {
    try {
        std::unique_ptr<ISaveWriter> writer = services().saveStore->CreateWriter(filename);
        for (const auto& [tag, value] : entries.Entries()) writer->Write(value, tag);
        // Comes after every value has been handed over, so a Write that throws means the writer is
        // never told to save.
        writer->Save();
    } catch (const std::exception& e) {
        log().Error("Saving " + filename + " failed: " + e.what() + "; the previous file is kept");
        return false;
    }
    return true;
}

// ---- Text forms ----

std::string SaveManager::SaveDateTime(DateTime t) { return SavedTime::Format(t); }

DateTime SaveManager::GetDateTime(const std::string& text, DateTime defaultTime) {
    if (text.empty()) return defaultTime;
    std::optional<DateTime> t = SavedTime::Parse(text);
    if (t) return *t;
    // A static method has no log of its own, so it borrows the active scene's and stays silent
    // when there is none.
    if (Scene* scene = Scene::Active()) scene->log().Info("Failed to load time!");
    return defaultTime;
}

std::string SaveManager::SaveVector3(Vec3 p) {
    return FormatCoordinate(p.x) + "," + FormatCoordinate(p.y) + "," + FormatCoordinate(p.z);
}

Vec3 SaveManager::LoadVector3(const std::string& text) {
    Vec3 v;
    std::vector<std::string_view> fields = Split(text, ',');
    float* out[3] = {&v.x, &v.y, &v.z};
    // Each field is read on its own: "4,x,-2" gives 4, 0, -2, so one bad coordinate does not spoil
    // the others.
    for (size_t i = 0; i < 3 && i < fields.size(); ++i) *out[i] = ParseCoordinate(fields[i]);
    return v;
}

}  // namespace drift
