#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to a temporary file beside the file,
// named for the writing process and a counter ("<file>.tmp-<pid>-<n>"), so two writers never share
// one; it is flushed to disk and then renamed over the file, so the file is always either the old or
// the new version. With keepBackup the old version stays beside it as "<file>.bak".
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/FileOps.h"

namespace drift {

class AtomicFile {
public:
    // Creates the folders as needed. Throws std::system_error naming the path on failure; the file is
    // then left as it was and no temporary file remains.
    static void Write(const std::filesystem::path& file, std::string_view contents, bool keepBackup,
                      FileOps& ops = *FileOps::System());
    // Writes a new file at `file`, which must not exist yet (std::system_error with EEXIST if it does).
    static void Create(const std::filesystem::path& file, std::string_view contents,
                       FileOps& ops = *FileOps::System());
    // The whole file. Throws std::system_error naming the path when it cannot be read.
    static std::string Read(const std::filesystem::path& file);
    // Creates the folder and its parents as needed; throws std::system_error naming it.
    static void MakeFolders(const std::filesystem::path& folder, FileOps& ops = *FileOps::System());

    // A temporary name beside file that no other write of any process uses.
    static std::filesystem::path TempPath(const std::filesystem::path& file);
    static std::filesystem::path BackupPath(const std::filesystem::path& file);
    // Temporary files of earlier writes of file (of this or a killed process) that are still there.
    static std::vector<std::filesystem::path> Temporaries(const std::filesystem::path& file);
    // Removes every temporary file of this scheme left in folder and its subfolders by writes that
    // never finished (a killed process); only safe while no other process writes there (the data
    // folder's lock is held). Returns how many it removed.
    static int RemoveTemporariesIn(const std::filesystem::path& folder);
};

}  // namespace drift
