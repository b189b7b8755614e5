/*
 * Reads whole font files and keeps them by path; a failed read throws before anything is stored,
 * so a later call tries again.
 */
#include "frontend/FontFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace drift {

std::vector<unsigned char>& FontFiles::Get(const std::string& path) {
    if (auto it = files_.find(path); it != files_.end()) return it->second;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("font not found: " + path + " (install fonts-dejavu-core)");
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || bytes.empty()) throw std::runtime_error("font could not be read: " + path);
    ++reads_;
    // std::map does not move its elements, so references handed out earlier survive later
    // insertions.
    return files_.emplace(path, std::move(bytes)).first->second;
}

}  // namespace drift
