#include "platform/services/FileSaveStore.h"

#include <stdexcept>
#include <system_error>
#include <unordered_map>

#include "platform/services/AtomicFile.h"
#include "platform/services/SaveFileFormat.h"

namespace drift {

namespace fs = std::filesystem;

namespace {

class FileSaveWriter : public ISaveWriter {
public:
    FileSaveWriter(fs::path file, FileFormat format) : file_(std::move(file)), format_(std::move(format)) {}

    void Write(const SaveValue& value, const std::string& tag) override {
        auto [it, added] = index_.emplace(tag, entries_.size());
        if (added)
            entries_.emplace_back(tag, value);
        else
            entries_[it->second].second = value;
    }

    void Save() override { AtomicFile::Write(file_, SaveFileFormat::Encode(entries_, format_), /*keepBackup=*/true); }

private:
    fs::path file_;
    FileFormat format_;
    SaveEntries entries_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace

fs::path FileSaveStore::FullPath(const std::string& path) const {
    const fs::path relative(path);
    if (path.empty() || relative.is_absolute()) throw std::invalid_argument("save path \"" + path + "\" must be relative");
    for (const fs::path& part : relative)
        if (part == "..") throw std::invalid_argument("save path \"" + path + "\" must stay inside the data folder");
    return root_ / relative;
}

bool FileSaveStore::Exists(const std::string& path) {
    std::error_code ec;
    bool exists = fs::exists(FullPath(path), ec);
    return exists || ec;
}

SaveData FileSaveStore::LoadAll(const std::string& path) {
    const fs::path file = FullPath(path);
    std::string text;
    try {
        text = AtomicFile::Read(file);
    } catch (const std::system_error& e) {
        throw SaveFormatError(std::string(e.what()));
    }
    return SaveFileFormat::Decode(text, file.string(), format_);
}

std::unique_ptr<ISaveWriter> FileSaveStore::CreateWriter(const std::string& path) {
    return std::make_unique<FileSaveWriter>(FullPath(path), format_);
}

}  // namespace drift
