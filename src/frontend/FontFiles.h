#pragma once
// Font files read into memory once each, however many baked sizes share them; the atlas is built
// from these bytes and reads them no more afterwards, so they go with this object.
#include <map>
#include <string>
#include <vector>

namespace drift {

class FontFiles {
public:
    // The file's bytes, read at the first call for the path. Throws std::runtime_error naming the
    // file when it cannot be read or is empty.
    std::vector<unsigned char>& Get(const std::string& path);
    // Files read from disk so far.
    int reads() const { return reads_; }

private:
    std::map<std::string, std::vector<unsigned char>> files_;
    int reads_ = 0;
};

}  // namespace drift
