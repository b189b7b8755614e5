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

private:
    std::map<std::string, SaveValue> values_;
};

struct SaveFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Collects the entries of one save and commits them as a whole.
class ISaveWriter {
public:
    virtual ~ISaveWriter() = default;
    virtual void Write(const SaveValue& value, const std::string& tag) = 0;
    // Commits the whole file. Throws on failure; the previous file is then left as it was.
    virtual void Save() = 0;
};

class ISaveStore {
public:
    virtual ~ISaveStore() = default;
    virtual bool Exists(const std::string& path) = 0;
    // Throws SaveFormatError naming the problem when the file cannot be read.
    virtual SaveData LoadAll(const std::string& path) = 0;
    virtual std::unique_ptr<ISaveWriter> CreateWriter(const std::string& path) = 0;
};

// Keeps files in memory; for tests and headless runs without a data folder.
class MemorySaveStore : public ISaveStore {
public:
    bool Exists(const std::string& path) override { return files_.count(path) > 0; }
    SaveData LoadAll(const std::string& path) override;
    std::unique_ptr<ISaveWriter> CreateWriter(const std::string& path) override;
    // Direct access for tests.
    std::map<std::string, SaveData>& Files() { return files_; }
    int commits = 0;

private:
    std::map<std::string, SaveData> files_;
};

}  // namespace drift
