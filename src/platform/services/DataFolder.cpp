/*
 * Picks the folder from the first source that yields one and only names it, without creating it.
 * The environment is read through a function parameter, so a caller can supply variables of its
 * own.
 */
#include "platform/services/DataFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace drift {

namespace fs = std::filesystem;

std::optional<std::string> DataFolder::ProcessEnv(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    // An unset variable is a null pointer, which std::string cannot be built from; a variable set
    // to nothing comes back as an empty string.
    if (!v) return std::nullopt;
    return std::string(v);
}

fs::path DataFolder::Find(const std::string& folderName, const std::string& overrideDir, const Env& env) {
    if (!overrideDir.empty()) return fs::path(overrideDir);
    if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty() && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / folderName;
    if (auto home = env("HOME"); home && !home->empty()) return fs::path(*home) / ".local" / "share" / folderName;
    throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir DIR");
}

}  // namespace drift
