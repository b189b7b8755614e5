/*
 * The typed reads of the in-memory store. A value is returned only under the type it was stored
 * with: after SetInt("k", 3), GetFloat("k", 1) gives 1, with no conversion, just as for a missing
 * key.
 */
#include "platform/services/Prefs.h"

namespace drift {

int MemoryPrefs::GetInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return def;
}

float MemoryPrefs::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return def;
}

std::string MemoryPrefs::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return def;
}

}  // namespace drift
