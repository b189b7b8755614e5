#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to "<file>.tmp" in the same folder,
// is flushed to disk, and then renamed over the file, so the file is always either the old or the new
// version. With keepBackup the old version stays beside it as "<file>.bak".
#include <filesystem>
#include <string>
#include <string_view>

namespace drift {

class AtomicFile {
public:
    // Creates the folders as needed. Throws std::system_error (or std::filesystem::filesystem_error)
    // naming the path on failure; the file is then left as it was and no temporary file remains.
    static void Write(const std::filesystem::path& file, std::string_view contents, bool keepBackup);
    // The whole file. Throws std::system_error naming the path when it cannot be read.
    static std::string Read(const std::filesystem::path& file);

    static std::filesystem::path TempPath(const std::filesystem::path& file);
    static std::filesystem::path BackupPath(const std::filesystem::path& file);
};

}  // namespace drift
