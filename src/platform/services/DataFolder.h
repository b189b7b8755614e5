#pragma once
// Where a program keeps its files: the folder given on the command line, else $XDG_DATA_HOME/NAME,
// else $HOME/.local/share/NAME, NAME being the program's folder name (the game's is GameIdentity's).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace drift {

class DataFolder {
public:
    using Env = std::function<std::optional<std::string>(const std::string& name)>;

    // A relative $XDG_DATA_HOME is ignored, as the XDG rules ask. Throws std::runtime_error when
    // neither variable gives a folder.
    static std::filesystem::path Find(const std::string& folderName, const std::string& overrideDir = "",
                                      const Env& env = ProcessEnv);
    static std::optional<std::string> ProcessEnv(const std::string& name);
};

}  // namespace drift
