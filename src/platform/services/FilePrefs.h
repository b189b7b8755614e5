#pragma once
// Player preferences in a small JSON file in the data folder:
//   {"format": "drift-prefs", "version": 1, "values": {"muted": {"int": 1}, "name": {"string": "x"}}}
// (the format's tag and title are the game's, given at construction).
// Save() writes the file atomically (temporary file, flush, rename), and only when something was set
// or deleted since the last load or save. A file that cannot be read leaves the values empty and is
// not written over: the first save after something was set moves it aside ("prefs.json.unreadable-
// <UTC time>") and then writes. loadError() tells why it could not be read, for the caller to report.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/services/FileFormat.h"
#include "platform/services/FileOps.h"
#include "platform/services/Prefs.h"

namespace drift {

class FilePrefs : public IPrefs {
public:
    using Values = std::map<std::string, MemoryPrefs::Value>;

    FilePrefs(std::filesystem::path file, FileFormat format, std::shared_ptr<FileOps> ops = FileOps::System());

    bool HasKey(const std::string& key) const override { return values_.HasKey(key); }
    int GetInt(const std::string& key, int def = 0) const override { return values_.GetInt(key, def); }
    float GetFloat(const std::string& key, float def = 0) const override { return values_.GetFloat(key, def); }
    std::string GetString(const std::string& key, const std::string& def = "") const override {
        return values_.GetString(key, def);
    }
    void SetInt(const std::string& key, int v) override;
    void SetFloat(const std::string& key, float v) override;
    void SetString(const std::string& key, const std::string& v) override;
    void DeleteKey(const std::string& key) override;
    // Every value at once (an import).
    void ReplaceAll(Values values);
    const Values& AllValues() const { return values_.Values(); }
    // Throws std::system_error naming the file when it cannot be written; the old file then stays.
    void Save() override;

    const std::string& loadError() const { return loadError_; }
    const std::filesystem::path& file() const { return file_; }

    // The file's text form. Parse throws std::invalid_argument saying what is wrong (not naming a file).
    static Values Parse(const std::string& text, const FileFormat& format);
    static std::string Encode(const Values& values, const FileFormat& format);

private:
    void LoadFile();

    std::filesystem::path file_;
    FileFormat format_;
    std::shared_ptr<FileOps> ops_;
    MemoryPrefs values_;
    bool dirty_ = false;
    std::string loadError_;
    bool unreadableOnDisk_ = false;
};

}  // namespace drift
