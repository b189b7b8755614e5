#include "platform/services/FilePrefs.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "platform/services/AtomicFile.h"

namespace drift {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {


// JSON has no infinities or NaN: those floats are kept as text.
json FloatToJson(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return f;
}

float FloatFromJson(const json& v, const std::string& key) {
    if (v.is_number()) return v.get<float>();
    if (v == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (v == "inf") return std::numeric_limits<float>::infinity();
    if (v == "-inf") return -std::numeric_limits<float>::infinity();
    throw std::invalid_argument("\"" + key + "\" is not a float");
}

MemoryPrefs::Value ValueFromJson(const std::string& key, const json& v) {
    if (!v.is_object() || v.size() != 1) throw std::invalid_argument("\"" + key + "\" must be {kind: value}");
    const auto entry = v.begin();
    const std::string& kind = entry.key();
    const json& value = entry.value();
    if (kind == "int" && value.is_number_integer()) return value.get<int>();
    if (kind == "float") return FloatFromJson(value, key);
    if (kind == "string" && value.is_string()) return value.get<std::string>();
    throw std::invalid_argument("\"" + key + "\" has an unknown kind or a value of another kind");
}

json ValueToJson(const MemoryPrefs::Value& v) {
    if (auto* i = std::get_if<int>(&v)) return json{{"int", *i}};
    if (auto* f = std::get_if<float>(&v)) return json{{"float", FloatToJson(*f)}};
    return json{{"string", std::get<std::string>(v)}};
}

}  // namespace

FilePrefs::FilePrefs(fs::path file, FileFormat format) : file_(std::move(file)), format_(std::move(format)) {
    LoadFile();
}

void FilePrefs::LoadFile() {
    std::error_code ec;
    if (!fs::exists(file_, ec) && !ec) return;
    try {
        json doc = json::parse(AtomicFile::Read(file_));
        if (!doc.is_object() || doc.value("format", "") != format_.tag || !doc.contains("values") ||
            !doc["values"].is_object())
            throw std::invalid_argument("not a " + format_.title);
        std::map<std::string, MemoryPrefs::Value> values;
        for (const auto& [key, value] : doc["values"].items()) values.emplace(key, ValueFromJson(key, value));
        values_.Replace(std::move(values));
    } catch (const std::exception& e) {
        loadError_ = file_.string() + ": " + e.what();
        values_.Replace({});
    }
}

void FilePrefs::SetInt(const std::string& key, int v) {
    values_.SetInt(key, v);
    dirty_ = true;
}
void FilePrefs::SetFloat(const std::string& key, float v) {
    values_.SetFloat(key, v);
    dirty_ = true;
}
void FilePrefs::SetString(const std::string& key, const std::string& v) {
    values_.SetString(key, v);
    dirty_ = true;
}
void FilePrefs::DeleteKey(const std::string& key) {
    values_.DeleteKey(key);
    dirty_ = true;
}

void FilePrefs::Save() {
    if (!dirty_) return;
    json values = json::object();
    for (const auto& [key, value] : values_.Values()) values[key] = ValueToJson(value);
    json doc = {{"format", format_.tag}, {"version", 1}, {"values", values}};
    std::string text;
    try {
        text = doc.dump(2) + "\n";
    } catch (const json::exception&) {
        throw std::invalid_argument(file_.string() + ": a preference text is not valid UTF-8");
    }
    AtomicFile::Write(file_, text, /*keepBackup=*/false);
    dirty_ = false;
}

}  // namespace drift
