/*
 * Defines the preference interface and a version held in a map. Each key holds one value that is
 * an int, a float or a string, and the last setter called decides which. Readers supply a default,
 * so a lookup has no failure to report.
 */
#pragma once
// The player-preference store: a few small values kept apart from the save file.
#include <map>
#include <string>
#include <variant>

namespace drift {

class IPrefs {
public:
    virtual ~IPrefs() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int def = 0) const = 0;
    virtual float GetFloat(const std::string& key, float def = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& def = "") const = 0;
    virtual void SetInt(const std::string& key, int v) = 0;
    virtual void SetFloat(const std::string& key, float v) = 0;
    virtual void SetString(const std::string& key, const std::string& v) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Writes the values out (the file store); the memory store does nothing.
    virtual void Save() {}
};

class MemoryPrefs : public IPrefs {
public:
    using Value = std::variant<int, float, std::string>;
    // True whatever the stored type, so a getter of another type may still return its default.
    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    int GetInt(const std::string& key, int def = 0) const override;
    float GetFloat(const std::string& key, float def = 0) const override;
    std::string GetString(const std::string& key, const std::string& def = "") const override;
    // Replaces the type along with the value: an int set over a string leaves no string behind.
    void SetInt(const std::string& key, int v) override { values_[key] = v; }
    void SetFloat(const std::string& key, float v) override { values_[key] = v; }
    void SetString(const std::string& key, const std::string& v) override { values_[key] = v; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    const std::map<std::string, Value>& Values() const { return values_; }
    // Swaps in the whole map; keys absent from v are gone, not merged.
    void Replace(std::map<std::string, Value> v) { values_ = std::move(v); }

private:
    std::map<std::string, Value> values_;
};

}  // namespace drift
