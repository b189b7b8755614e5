#pragma once
// A new empty folder under the system's temporary folder, removed with everything in it when this
// goes away: the data folder of a replay, so it never touches a player's save.
#include <filesystem>

namespace drift {

class ScratchFolder {
public:
    explicit ScratchFolder(const char* prefix = "drift-replay");  // throws std::system_error
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace drift
