/*
 * Collects named callbacks and runs them in order to build one JSON object. Add and AddFields
 * differ only in the merge flag they hand to Insert. Snapshot then stores a plain section's value
 * under its name, or spreads a merging section's fields over the top level. Both paths go through
 * put, which remembers who set each key so that clashes are caught.
 */
#include "console/SnapshotRegistry.h"

#include <map>
#include <stdexcept>

#include "console/ConsoleError.h"

namespace drift {

void SnapshotRegistry::Add(std::string name, Fn fn) {
    Insert(std::move(name), false, std::move(fn));
}

void SnapshotRegistry::AddFields(std::string name, Fn fn) {
    Insert(std::move(name), true, std::move(fn));
}

void SnapshotRegistry::Insert(std::string name, bool merge, Fn fn) {
    // The key "ok" belongs to the reply itself, so it is refused here as a name and again in put
    // as a merged field.
    if (name.empty() || name == "ok") throw std::logic_error("state section needs a name other than \"ok\"");
    for (auto& s : sections_)
        if (s.name == name) throw std::logic_error("state section " + name + " is added twice");
    sections_.push_back({std::move(name), merge, std::move(fn)});
}

nlohmann::json SnapshotRegistry::Snapshot() const {
    nlohmann::json out = nlohmann::json::object();
    std::map<std::string, std::string> setBy;  // field -> section
    auto put = [&](const std::string& section, const std::string& key, nlohmann::json value) {
        // emplace leaves an existing entry alone, so on a clash it->second still names the section
        // that set the key first.
        auto [it, fresh] = setBy.emplace(key, section);
        if (!fresh || key == "ok")
            throw ConsoleError("state: section \"" + section + "\" sets \"" + key + "\", which section \"" +
                               (key == "ok" ? std::string("reply") : it->second) + "\" already set");
        out[key] = std::move(value);
    };
    for (auto& s : sections_) {
        nlohmann::json value;
        try {
            value = s.fn();
        } catch (const std::exception& e) {
            throw ConsoleError("state: section \"" + s.name + "\": " + e.what());
        }
        if (!s.merge) {
            put(s.name, s.name, std::move(value));
            continue;
        }
        if (!value.is_object())
            throw ConsoleError("state: section \"" + s.name + "\" gave " + value.type_name() +
                               " instead of fields");
        for (auto& [key, v] : value.items()) put(s.name, key, v);
    }
    return out;
}

std::vector<std::string> SnapshotRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& s : sections_) out.push_back(s.name);
    return out;
}

}  // namespace drift
