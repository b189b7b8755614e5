/*
 * Ties a private directory to the scope of an object and adds two helpers that move whole files as
 * byte strings. Paths made with operator/ lead nowhere once the TempDir is destroyed, so it must
 * outlive their users.
 */
#pragma once
// A fresh folder under $TMPDIR (or /tmp) for one test, removed with everything in it afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace drift::test {

class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        // An empty TMPDIR counts as unset. mkdtemp overwrites the X's in place, so it needs this
        // writable buffer, which then holds the real name.
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/drift-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~TempDir() {
        // With an error_code, a failed removal is not thrown; an exception leaving a destructor
        // would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& rel) const { return path_ / rel; }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace drift::test
