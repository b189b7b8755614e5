#pragma once
// What one load of the save file found damaged and did not restore as written: a record skipped, a
// value of another kind replaced by its default, a number brought back to what the game can reach.
// The save manager gives every participant's SaveDataWrapper the same report during a load; when it
// is not empty afterwards, the file held something this run will not write back, so the file is
// worth keeping aside before the next save replaces it.
#include <string>
#include <utility>
#include <vector>

namespace drift {

struct SaveDamage {
    std::string tag;   // the save tag the damage was found in
    std::string what;  // what was wrong and what the participant did instead
};

class SaveDamageReport {
public:
    void Add(std::string tag, std::string what) { entries_.push_back({std::move(tag), std::move(what)}); }
    bool Empty() const { return entries_.empty(); }
    size_t Size() const { return entries_.size(); }
    const std::vector<SaveDamage>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

private:
    std::vector<SaveDamage> entries_;
};

}  // namespace drift
