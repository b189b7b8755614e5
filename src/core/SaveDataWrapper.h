#pragma once
// Read view over the loaded save data, handed by value to every participant's Load. The data belongs
// to the save manager and outlives the Load call; do not keep the wrapper.
//
// A load never fails as a whole on one bad value: LoadData gives the caller's default for a value of
// another kind, and participants report each record they skip or mend with ReportDamage. Each report
// is a warning line in the active scene's log and, when the wrapper was given a SaveDamageReport, an
// entry there, which tells the save manager to keep the damaged file aside.
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/SaveDamageReport.h"
#include "platform/services/SaveStore.h"

namespace drift {

class SaveDataWrapper {
public:
    explicit SaveDataWrapper(const SaveData& data, SaveDamageReport* damage = nullptr) : data_(&data), damage_(damage) {}

    bool HasTag(const std::string& tag) const { return data_->HasTag(tag); }

    // The stored value when the tag exists, otherwise def. T is double, int32_t, bool or std::string.
    // A number of the other numeric kind is read as that number: an int asked as a double exactly; a
    // double asked as an int cut towards zero and clamped to the int range (reported unless it was a
    // whole number in range), NaN gives def (reported). Any other kind gives def (reported).
    template <typename T>
    T LoadData(const std::string& tag, T def) const {
        static_assert(std::is_same_v<T, double> || std::is_same_v<T, int32_t> || std::is_same_v<T, bool> ||
                          std::is_same_v<T, std::string>,
                      "save values are double, int32_t, bool or std::string");
        const SaveValue* v = data_->Find(tag);
        if (!v) return def;
        if (const T* typed = std::get_if<T>(v)) return *typed;
        if constexpr (std::is_same_v<T, double>) {
            if (const int32_t* i = std::get_if<int32_t>(v)) return double(*i);
        }
        if constexpr (std::is_same_v<T, int32_t>) {
            if (const double* d = std::get_if<double>(v)) return IntFromDouble(tag, *d, def);
        }
        ReportOtherKind(tag, *v, KindName(SaveValue(def)));
        return def;
    }
    // LoadData("name", "default") reads text.
    std::string LoadData(const std::string& tag, const char* def) const { return LoadData<std::string>(tag, def); }

    // The stored value of whatever kind, or nullptr when the tag is missing.
    const SaveValue* Find(const std::string& tag) const { return data_->Find(tag); }

    // A record or value under tag was skipped or mended: what says what was wrong and what was done.
    void ReportDamage(const std::string& tag, const std::string& what) const;
    SaveDamageReport* damageReport() const { return damage_; }

    // "a number", "a whole number", "true or false", "text".
    static const char* KindName(const SaveValue& value);

private:
    int32_t IntFromDouble(const std::string& tag, double value, int32_t def) const;
    void ReportOtherKind(const std::string& tag, const SaveValue& stored, const char* expected) const;

    const SaveData* data_;
    SaveDamageReport* damage_;
};

}  // namespace drift
