#pragma once
// `drift --export FILE` and `drift --import FILE`: the save and the preferences of a data folder into
// one file (SaveArchive) and back, without a window and under the folder's lock. An import checks
// the whole file before it changes anything; the save it replaces goes to the rolling backups (or,
// when it could not be read, is moved aside). What happened is said on err; the exit status is 0 on
// success and 1 otherwise.
#include <filesystem>
#include <iosfwd>
#include <string>

namespace drift {

class SaveTransfer {
public:
    static int Export(const std::filesystem::path& dataDir, const std::string& file, std::ostream& err);
    static int Import(const std::filesystem::path& dataDir, const std::string& file, std::ostream& err);
};

}  // namespace drift
