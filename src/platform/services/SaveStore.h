#pragma once
// The tagged save-file store: a file of tag -> value where each value keeps its kind
// (double, 32-bit int, bool or text). Doubles round-trip bit-exactly, non-finite ones included.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace drift {

using SaveValue = std::variant<double, int32_t, bool, std::string>;

// The loaded contents of one save file.
class SaveData {
public:
    bool HasTag(const std::string& tag) const { return values_.count(tag) > 0; }
    // Throws SaveFormatError when the tag is missing or holds another kind.
    double GetDouble(const std::string& tag) const;
    int32_t GetInt(const std::string& tag) const;
    bool GetBool(const std::string& tag) const;
    const std::string& GetText(const std::string& tag) const;
    const SaveValue* Find(const std::string& tag) const;
    void Set(const std::string& tag, SaveValue v) { values_[tag] = std::move(v); }
    const std::map<std::string, SaveValue>& Values() const { return values_; }
    size_t Size() const { return values_.size(); }

    // What the reader read past without losing a value (an entry key it does not know). The file
    // then holds something a save of this build would drop: the caller keeps a copy of it.
    const std::vector<std::string>& Notes() const { return notes_; }
    void AddNote(std::string note) { notes_.push_back(std::move(note)); }

private:
    std::map<std::string, SaveValue> values_;
    std::vector<std::string> notes_;
};

struct SaveFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A save in a later version of the format than this build reads: not damaged, only newer.
struct SaveFromNewerBuild : SaveFormatError {
    using SaveFormatError::SaveFormatError;
};

// Collects the entries of one save and commits them as a whole.
class ISaveWriter {
public:
    virtual ~ISaveWriter() = default;
    virtual void Write(const SaveValue& value, const std::string& tag) = 0;
    // Commits the whole file. Throws on failure; the previous file is then left as it was.
    virtual void Save() = 0;
};

// Paths are relative to the store's root. Every operation that changes files throws (SaveFormatError
// or std::system_error, naming the file) when it cannot do its whole work, and then changes nothing.
class ISaveStore {
public:
    virtual ~ISaveStore() = default;
    virtual bool Exists(const std::string& path) = 0;
    // Throws SaveFormatError naming the problem when the file cannot be read.
    virtual SaveData LoadAll(const std::string& path) = 0;
    virtual std::unique_ptr<ISaveWriter> CreateWriter(const std::string& path) = 0;

    // Earlier versions of the save at path, each loadable with LoadAll: the previous save first, then
    // the rolling backups, newest first.
    virtual std::vector<std::string> Backups(const std::string& path) = 0;
    // Copies the save at path (as last committed) into the rolling backups, dropping the oldest beyond
    // kKeptBackups; returns the copy's name.
    virtual std::string AddBackup(const std::string& path) = 0;
    // Moves an unreadable file out of the way, to a dated name beside it that no file holds yet, and
    // returns that name. Never deletes or replaces a file.
    virtual std::string MoveAside(const std::string& path) = 0;
    // Keeps a copy of a file that was read only in part under a dated name beside it and returns that
    // name; returns "" when an earlier kept copy of it already holds the same contents.
    virtual std::string KeepCopy(const std::string& path) = 0;

    static constexpr int kKeptBackups = 8;
};

// Keeps files in memory; for tests and headless runs without a data folder. failWrites makes every
// change fail (a read-only folder).
class MemorySaveStore : public ISaveStore {
public:
    bool Exists(const std::string& path) override { return files_.count(path) > 0 || unreadable.count(path) > 0; }
    SaveData LoadAll(const std::string& path) override;
    std::unique_ptr<ISaveWriter> CreateWriter(const std::string& path) override;
    std::vector<std::string> Backups(const std::string& path) override;
    std::string AddBackup(const std::string& path) override;
    std::string MoveAside(const std::string& path) override;
    std::string KeepCopy(const std::string& path) override;

    // Direct access for tests. A file listed in unreadable fails LoadAll with that message.
    std::map<std::string, SaveData>& Files() { return files_; }
    std::map<std::string, std::string> unreadable;
    int commits = 0;
    bool failWrites = false;

private:
    void CheckWritable(const std::string& path) const;
    std::string FreeName(const std::string& base) const;

    std::map<std::string, SaveData> files_;
    int backupCount_ = 0;
};

}  // namespace drift
