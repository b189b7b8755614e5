#pragma once
// The save store on disk: each save path is a file under the data folder (folders made as needed),
// in the format of SaveFileFormat under the game's format name. A save is written to a temporary file, flushed and renamed over
// the file; the previous version stays beside it as "<file>.bak".
#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/FileFormat.h"
#include "platform/services/SaveStore.h"

namespace drift {

class FileSaveStore : public ISaveStore {
public:
    FileSaveStore(std::filesystem::path root, FileFormat format) : root_(std::move(root)), format_(std::move(format)) {}

    // True also when the file's presence cannot be checked (no permission): LoadAll then reports why,
    // and the caller does not mistake an unreadable save for a first run.
    bool Exists(const std::string& path) override;
    // Throws SaveFormatError naming the file and the problem (unreadable, damaged, cut short, unknown kind).
    SaveData LoadAll(const std::string& path) override;
    // The writer keeps entries in the order written; writing a tag again replaces its value in place.
    // Its Save throws on failure, leaving the file and its backup as they were.
    std::unique_ptr<ISaveWriter> CreateWriter(const std::string& path) override;

    // root / path. Throws std::invalid_argument for an absolute path or one that climbs out with "..".
    std::filesystem::path FullPath(const std::string& path) const;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    FileFormat format_;
};

}  // namespace drift
