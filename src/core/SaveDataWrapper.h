#pragma once
// Read view over the loaded save data, handed by value to every participant's Load. The data belongs
// to the save manager and outlives the Load call; do not keep the wrapper.
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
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
        static_assert(std::is_same_v<T, double> || std::is_same_v<T, int32_t> || std::is_same_v<T, bool> ||
                          std::is_same_v<T, std::string>,
                      "save values are double, int32_t, bool or std::string");
        const SaveValue* v = data_->Find(tag);
        if (!v) return def;
        if (const T* typed = std::get_if<T>(v)) return *typed;
        throw SaveFormatError("save tag \"" + tag + "\" holds a value of another kind");
    }
    // LoadData("name", "default") reads text.
    std::string LoadData(const std::string& tag, const char* def) const { return LoadData<std::string>(tag, def); }

    // The stored value of whatever kind, or nullptr when the tag is missing.
    const SaveValue* Find(const std::string& tag) const { return data_->Find(tag); }

    // A record or value under tag was skipped or mended: what says what was wrong and what was done.
    // A warning line in the active scene's log.
    void ReportDamage(const std::string& tag, const std::string& what) const {
        if (Scene* scene = Scene::Active()) scene->log().Warning("Damaged save: \"" + tag + "\": " + what);
    }

private:
    const SaveData* data_;
};

}  // namespace drift
