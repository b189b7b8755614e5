#pragma once
// The save store on disk: each save path is a file under the data folder (folders made as needed),
// in the format of SaveFileFormat under the game's format name. A save is written to a temporary file
// of its own, flushed and renamed over the file; the previous version stays beside it as
// "<file>.bak". The rolling backups are copies in "backups/" of the data folder, named
// "<stem>.<sequence>.<UTC time><ext>" (saveData.000012.20260101T120000Z.txt); the highest sequence is
// the newest. Files that could not be read are moved aside as "<file>.unreadable-<UTC time>", copies
// of files read only in part are kept as "<file>.kept-<UTC time>" (a "-2", "-3", ... when the name is
// taken); neither is ever deleted.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/FileFormat.h"
#include "platform/services/DateTime.h"
#include "platform/services/FileOps.h"
#include "platform/services/SaveStore.h"

namespace drift {

class FileSaveStore : public ISaveStore {
public:
    FileSaveStore(std::filesystem::path root, FileFormat format, std::shared_ptr<FileOps> ops = FileOps::System());

    // True also when the file's presence cannot be checked (no permission): LoadAll then reports why,
    // and the caller does not mistake an unreadable save for a first run.
    bool Exists(const std::string& path) override;
    // Throws SaveFormatError naming the file and the problem (unreadable, damaged, cut short, unknown kind).
    SaveData LoadAll(const std::string& path) override;
    // The writer keeps entries in the order written; writing a tag again replaces its value in place.
    // Its Save throws on failure, leaving the file and its backup as they were.
    std::unique_ptr<ISaveWriter> CreateWriter(const std::string& path) override;
    std::vector<std::string> Backups(const std::string& path) override;
    std::string AddBackup(const std::string& path) override;
    std::string MoveAside(const std::string& path) override;
    std::string KeepCopy(const std::string& path) override;

    // root / path. Throws std::invalid_argument for an absolute path or one that climbs out with "..".
    std::filesystem::path FullPath(const std::string& path) const;
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path BackupFolder() const { return root_ / "backups"; }
    // The clock of the dated names (the system clock in UTC).
    void SetStampClock(std::function<DateTime()> now) { stampClock_ = std::move(now); }

private:
    std::string Relative(const std::filesystem::path& full) const;
    std::string Stamp() const;

    std::filesystem::path root_;
    FileFormat format_;
    std::shared_ptr<FileOps> ops_;
    std::function<DateTime()> stampClock_;
};

}  // namespace drift
