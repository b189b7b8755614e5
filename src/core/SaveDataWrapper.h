#pragma once
// Read view over the loaded save data, handed by value to every participant's Load.
#include <string>
#include <variant>

#include "platform/services/SaveStore.h"

namespace drift {

class SaveDataWrapper {
public:
    explicit SaveDataWrapper(const SaveData& data) : data_(&data) {}

    bool HasTag(const std::string& tag) const { return data_->HasTag(tag); }

    // The stored value when the tag exists, otherwise def. T is double, int32_t, bool or std::string.
    // Throws SaveFormatError naming the tag when it holds another kind of value.
    template <typename T>
    T LoadData(const std::string& tag, T def) const {
        const SaveValue* v = data_->Find(tag);
        if (!v) return def;
        if (const T* typed = std::get_if<T>(v)) return *typed;
        throw SaveFormatError("save tag \"" + tag + "\" holds a value of another kind");
    }

private:
    const SaveData* data_;
};

}  // namespace drift
