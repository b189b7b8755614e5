#include "core/SaveManager.h"

#include <algorithm>

#include <charconv>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "core/ObjectFinder.h"
#include "core/SaveDataWrapper.h"
#include "core/TypeName.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"

namespace drift {

namespace {

constexpr const char* kTimeTag = "timeLeft";

std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t end = text.find(sep, start);
        fields.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The whole field as a 32-bit integer with an optional sign.
int ParseDateField(std::string_view field, const std::string& text) {
    std::string_view digits = Trim(field);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("date-time \"" + text + "\": \"" + std::string(field) + "\" is not an integer");
    return value;
}

// The whole field as a float, or 0 when it does not parse.
float ParseCoordinate(std::string_view field) {
    std::string_view s = Trim(field);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return 0;
    return value;
}

std::string FormatCoordinate(float v) {
    char buf[32];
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

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) {
        timeLeft = Now();
        Save();
        return;
    }
    if (!gameStarted) return;
    RaiseIfAway(Now().SecondsSince(timeLeft));
}

void SaveManager::OnApplicationQuit() { Save(); }

DateTime SaveManager::Now() const { return services().trustedClock->Now(); }

std::vector<ISaveLoad*> SaveManager::GetAllSaveable() const { return ObjectFinder::FindAllObjectsOfType<ISaveLoad>(); }

// ---- Load ----

void SaveManager::Load() {
    const std::vector<ISaveLoad*> participants = GetAllSaveable();
    // Until the file says otherwise: a resume that comes without a pause then measures no time away.
    timeLeft = Now();
    std::optional<SaveData> data;
    if (services().saveStore->Exists(filename)) data = ReadFile();
    if (data) {
        for (ISaveLoad* p : participants) LoadOne(*p, *data);
        if (!failedLoads_.empty()) loadedData_ = *data;
        ReadTimeAway(*data);
    } else {
        LoadDefaults(participants);
    }
    gameStarted = true;
}

std::optional<SaveData> SaveManager::ReadFile() {
    try {
        return services().saveStore->LoadAll(filename);
    } catch (const std::exception& e) {
        // The player's progress may still be recoverable from this file or its backup: keep both.
        saveRefused_ = true;
        log().Error("Save file " + filename + " could not be read: " + e.what());
        log().Error("Starting with default values; " + filename +
                    " is kept as it is and nothing will be saved over it this session. Repair it or move it "
                    "away to save again");
        return std::nullopt;
    }
}

void SaveManager::LoadDefaults(const std::vector<ISaveLoad*>& participants) {
    for (ISaveLoad* p : participants)
        if (GuardedLoad(*p, [&] { p->LoadDefault(); })) log().Info("Loading " + ParticipantName(*p) + " as default");
}

void SaveManager::LoadOne(ISaveLoad& participant, const SaveData& data) {
    if (!GuardedLoad(participant, [&] { participant.Load(SaveDataWrapper(data)); }))
        failedLoads_.push_back(&participant);
}

bool SaveManager::GuardedLoad(const ISaveLoad& participant, const std::function<void()>& load) {
    std::string type, message;
    try {
        load();
        return true;
    } catch (const std::exception& e) {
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

void SaveManager::ReadTimeAway(const SaveData& data) {
    if (!data.HasTag(kTimeTag)) return;
    const DateTime now = Now();
    try {
        timeLeft = GetDateTime(SaveDataWrapper(data).LoadData(kTimeTag, ""), now);
    } catch (const std::exception& e) {
        // Same outcome as an unreadable time of another shape: no time away.
        log().Error(std::string("Saved \"timeLeft\" could not be read: ") + e.what());
        timeLeft = now;
        return;
    }
    RaiseIfAway(now.SecondsSince(timeLeft));
}

void SaveManager::RaiseIfAway(double seconds) {
    if (seconds > kReturnThresholdSeconds) Statics().OnReturnToGame.Raise(seconds);
}

// ---- Save ----

bool SaveManager::Save() {
    if (preventSave) return false;
    lastSaveFailed_ = !Attempt();
    return !lastSaveFailed_;
}

bool SaveManager::Attempt() {
    if (saveRefused_) {
        log().Warning("Not saving: " + filename + " could not be read at start and is kept as it is");
        return false;
    }
    if (!gameStarted) {
        log().Warning("Not saving: the save file has not been loaded yet");
        return false;
    }
    log().Info("Saving!");
    std::optional<SaveDictionary> entries = CollectEntries();
    return entries && WriteFile(*entries);
}

std::optional<SaveDictionary> SaveManager::CollectEntries() {
    SaveDictionary entries;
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
        CarryForwardUnwrittenTags(entries);
        entries.Add(kTimeTag, SaveDateTime(Now()));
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

bool SaveManager::LoadFailed(const ISaveLoad& participant) const {
    return std::find(failedLoads_.begin(), failedLoads_.end(), &participant) != failedLoads_.end();
}

// A participant that could not read its tags holds partial or default state; writing that would
// replace the player's progress. Its tags keep the file's values until a later version reads them.
void SaveManager::SaveKeepingFileValues(ISaveLoad& participant, SaveDictionary& entries) {
    SaveDictionary own;
    participant.Save(own);
    for (const auto& [tag, value] : own.Entries()) {
        const SaveValue* kept = loadedData_ ? loadedData_->Find(tag) : nullptr;
        entries.Add(tag, kept ? *kept : value);
    }
}

// While some participant failed to load, the file may hold tags it did not write this time
// (a list it could not restore); they are kept as they were.
void SaveManager::CarryForwardUnwrittenTags(SaveDictionary& entries) {
    if (failedLoads_.empty() || !loadedData_) return;
    for (const auto& [tag, value] : loadedData_->Values())
        if (tag != kTimeTag && !entries.Contains(tag)) entries.Add(tag, value);
}

bool SaveManager::WriteFile(const SaveDictionary& entries) {
    try {
        std::unique_ptr<ISaveWriter> writer = services().saveStore->CreateWriter(filename);
        for (const auto& [tag, value] : entries.Entries()) writer->Write(value, tag);
        writer->Save();
    } catch (const std::exception& e) {
        log().Error("Saving " + filename + " failed: " + e.what() + "; the previous file is kept");
        return false;
    }
    return true;
}

// ---- Text forms ----

std::string SaveManager::SaveDateTime(DateTime t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d:%d:%d:%d:%d:%d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                  t.Second());
    return buf;
}

DateTime SaveManager::GetDateTime(const std::string& text, DateTime defaultTime) {
    if (text.empty()) return defaultTime;
    std::vector<std::string_view> fields = Split(text, ':');
    if (fields.size() != 6) {
        if (Scene* scene = Scene::Active()) scene->log().Info("Failed to load time!");
        return defaultTime;
    }
    int parts[6];
    for (size_t i = 0; i < 6; ++i) parts[i] = ParseDateField(fields[i], text);
    try {
        return DateTime::FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("date-time \"" + text + "\" is not a valid date and time");
    }
}

std::string SaveManager::SaveVector3(Vec3 p) {
    return FormatCoordinate(p.x) + "," + FormatCoordinate(p.y) + "," + FormatCoordinate(p.z);
}

Vec3 SaveManager::LoadVector3(const std::string& text) {
    Vec3 v;
    std::vector<std::string_view> fields = Split(text, ',');
    float* out[3] = {&v.x, &v.y, &v.z};
    for (size_t i = 0; i < 3 && i < fields.size(); ++i) *out[i] = ParseCoordinate(fields[i]);
    return v;
}

}  // namespace drift
