#pragma once
// One game per data folder: an exclusive lock (flock) on "drift.lock" in the folder, held while the
// game runs, with the holder's process id written in it for the message of the next one. The lock
// goes with the process, so a killed game never leaves the folder locked.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace drift {

// Another process holds the folder's lock. pid is 0 when it could not be read.
struct DataFolderBusy : std::runtime_error {
    DataFolderBusy(const std::string& what, int holder) : std::runtime_error(what), pid(holder) {}
    int pid;
};

class DataFolderLock {
public:
    // Takes the lock, making the folder when it is missing. Throws DataFolderBusy naming the folder and
    // the process that holds it, std::system_error when the lock file cannot be used. In a folder
    // where no lock file can be made (read-only) nothing can be saved either: the lock is then not
    // held, and why is in problem().
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    const std::string& problem() const { return problem_; }
    static std::filesystem::path LockPath(const std::filesystem::path& folder) { return folder / "drift.lock"; }

private:
    DataFolderLock() = default;
    int fd_ = -1;
    std::string problem_;
};

}  // namespace drift
