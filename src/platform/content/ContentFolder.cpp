/*
 * Picks the content folder by testing candidates for a marker file. ForThisProgram gathers the
 * option, the environment variable, the program's folder and the built-in source path; Find then
 * uses a named folder or else walks the fallback places. The result is an absolute path where the
 * system can supply one, and failure is a ContentError.
 */
#include "platform/content/ContentFolder.h"

#include <system_error>
#include <vector>

#include "platform/content/ContentReader.h"

namespace drift {

namespace fs = std::filesystem;

namespace {

bool Holds(const fs::path& dir, const std::string& marker) {
    std::error_code ec;
    // The error-code form makes an unreadable path count as not holding the marker instead of
    // throwing.
    return fs::is_regular_file(dir / marker, ec);
}

fs::path Absolute(const fs::path& dir) {
    std::error_code ec;
    fs::path abs = fs::absolute(dir, ec);
    // Folds ".." as text, without following links: /usr/local/bin/../share becomes
    // /usr/local/share.
    return ec ? dir : abs.lexically_normal();
}

// A folder that was named: used as it is, or an error saying why not.
fs::path Named(const std::string& dir, const std::string& from, const std::string& marker) {
    const fs::path abs = Absolute(dir);
    if (Holds(abs, marker)) return abs;
    std::error_code ec;
    const std::string why = fs::is_directory(abs, ec) ? "has no " + marker : "is not a folder";
    throw ContentError("content folder " + abs.string() + " (" + from + ") " + why);
}

}  // namespace

fs::path ContentFolder::Find(const Search& search, const std::string& marker) {
    if (!search.option.empty()) return Named(search.option, "from --content-dir", marker);
    if (search.variable && !search.variable->empty())
        return Named(*search.variable, std::string("from $") + kVariable, marker);

    std::vector<std::pair<fs::path, const char*>> places;
    if (!search.programDir.empty()) {
        places.emplace_back(search.programDir / "data", "next to the program");
        places.emplace_back(search.programDir / ".." / "share" / "drift" / "data", "installed beside the program");
    }
    if (!search.sourceTree.empty()) places.emplace_back(search.sourceTree, "the source tree it was built from");
    std::string looked;
    for (const auto& [dir, what] : places) {
        const fs::path abs = Absolute(dir);
        if (Holds(abs, marker)) return abs;
        // Collected for the error below, which lists the failed places in the order tried.
        looked += "\n  " + abs.string() + " (" + what + ")";
    }
    if (places.empty()) looked = "\n  (no place to look: the program's own folder is unknown)";
    throw ContentError("no content folder with " + marker + " found; looked in:" + looked +
                       "\nname one with --content-dir DIR or $" + kVariable);
}

ContentFolder::Search ContentFolder::ForThisProgram(const std::string& option, const Env& env) {
    Search s;
    s.option = option;
    s.variable = env(kVariable);
    s.programDir = ProgramDir();
#ifdef DRIFT_DATA_DIR
    // Set only when the build defines the macro; otherwise sourceTree stays empty and Find skips
    // it.
    s.sourceTree = DRIFT_DATA_DIR;
#endif
    return s;
}

fs::path ContentFolder::ProgramDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc/self/exe the empty path makes Find skip both places near the
    // program.
    if (ec || exe.empty()) return {};
    return exe.parent_path();
}

}  // namespace drift
