#pragma once
// The tag -> value entries of one save, in the order participants added them.
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/services/SaveStore.h"

namespace drift {

class SaveDictionary {
public:
    // Throws std::invalid_argument when the tag is already present: two participants claiming one tag
    // would silently lose one of the values.
    void Add(const std::string& tag, SaveValue value) {
        if (!index_.emplace(tag, entries_.size()).second)
            throw std::invalid_argument("save tag \"" + tag + "\" added twice");
        entries_.emplace_back(tag, std::move(value));
    }
    bool Contains(const std::string& tag) const { return index_.count(tag) > 0; }
    const SaveValue* Find(const std::string& tag) const {
        auto it = index_.find(tag);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const std::vector<std::pair<std::string, SaveValue>>& Entries() const { return entries_; }
    size_t Size() const { return entries_.size(); }

private:
    std::vector<std::pair<std::string, SaveValue>> entries_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace drift
