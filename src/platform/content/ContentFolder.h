#pragma once
// Where the game's content (the data/*.json files) is found, in this order:
//   1. the folder given with --content-dir, when given: that folder only;
//   2. else $DRIFT_CONTENT_DIR, when set and not empty: that folder only;
//   3. else next to the program: <program folder>/data, then <program folder>/../share/drift/data
//      (the installed layout, e.g. /usr/local/bin/drift with /usr/local/share/drift/data);
//   4. else the data folder of the source tree the program was built from (running from the build tree).
// A folder counts when it holds the marker file. A named folder (1, 2) that does not is an error of
// its own rather than a reason to look elsewhere: the game never runs on content it was not told to.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace drift {

class ContentFolder {
public:
    using Env = std::function<std::optional<std::string>(const std::string& name)>;

    struct Search {
        std::string option;                   // --content-dir, empty when not given
        std::optional<std::string> variable;  // $DRIFT_CONTENT_DIR
        std::filesystem::path programDir;     // empty when unknown
        std::filesystem::path sourceTree;     // empty when the build has none
    };

    static constexpr const char* kVariable = "DRIFT_CONTENT_DIR";

    // The folder, made absolute. Throws ContentError naming every place looked in and why each failed.
    static std::filesystem::path Find(const Search& search, const std::string& marker);
    // The search of this process: its option, its environment, the folder of its own executable, and
    // the source tree it was built from.
    static Search ForThisProgram(const std::string& option, const Env& env);
    // The folder holding the running executable (from /proc/self/exe); empty when it cannot be told.
    static std::filesystem::path ProgramDir();
};

}  // namespace drift
