#pragma once
// The sections of the `state` reply. Each subsystem adds its own: Add puts a section's value under
// its name ("station": {...}); AddFields merges the object a section returns into the top level (the
// currency section gives "gold", "gems", ...). Sections run with the console's scene active, in the
// order they were added.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace drift {

class SnapshotRegistry {
public:
    using Fn = std::function<nlohmann::json()>;

    // Throw std::logic_error for an empty or repeated section name.
    void Add(std::string name, Fn fn);
    void AddFields(std::string name, Fn fn);

    // The object of every section. Throws ConsoleError ("state: section \"x\": ...") when a section
    // fails, returns no object from AddFields, or sets a field another section already set.
    nlohmann::json Snapshot() const;

    std::vector<std::string> Names() const;

private:
    struct Section {
        std::string name;
        bool merge;
        Fn fn;
    };
    void Insert(std::string name, bool merge, Fn fn);
    std::vector<Section> sections_;
};

}  // namespace drift
