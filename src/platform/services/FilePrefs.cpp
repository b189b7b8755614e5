/*
 * Keeps preferences in memory and moves them to and from a JSON text. The constructor loads the
 * file once; the setters change only the memory and mark it dirty, and Save() encodes everything
 * and writes it. A failed load does not throw but leaves a flag, which makes the next Save() that
 * has changes move the old file away before writing. Parse and Encode are pure text conversions
 * and touch neither the disk nor the object.
 */
#include "platform/services/FilePrefs.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "platform/services/AtomicFile.h"
#include "platform/services/Clock.h"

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
    // A number without a fraction is accepted here as well, so {"float": 1} reads as 1.0.
    if (v.is_number()) return v.get<float>();
    if (v == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (v == "inf") return std::numeric_limits<float>::infinity();
    if (v == "-inf") return -std::numeric_limits<float>::infinity();
    throw std::invalid_argument("\"" + key + "\" is not a float");
}

MemoryPrefs::Value ValueFromJson(const std::string& key, const json& v) {
    // The single key names the type, so an int 1 and a float 1 stay apart in the file: {"int": 1}
    // against {"float": 1.0}.
    if (!v.is_object() || v.size() != 1) throw std::invalid_argument("\"" + key + "\" must be {kind: value}");
    const auto entry = v.begin();
    const std::string& kind = entry.key();
    const json& value = entry.value();
    // A kind whose value has another type falls through to the throw at the end: {"int": 1.5} is
    // refused, not rounded.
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

FilePrefs::FilePrefs(fs::path file, FileFormat format, std::shared_ptr<FileOps> ops)
    : file_(std::move(file)), format_(std::move(format)), ops_(std::move(ops)) {
    LoadFile();
}

FilePrefs::Values FilePrefs::Parse(const std::string& text, const FileFormat& format) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception&) {
        throw std::invalid_argument("not JSON (damaged or cut short)");
    }
    // is_object() has to come first, since value() throws on anything that is not an object.
    if (!doc.is_object() || doc.value("format", "") != format.tag || !doc.contains("values") ||
        !doc["values"].is_object())
        throw std::invalid_argument("not a " + format.title);
    Values values;
    // One bad entry throws and so rejects the whole text; a caller never gets half of the values.
    for (const auto& [key, value] : doc["values"].items()) values.emplace(key, ValueFromJson(key, value));
    return values;
}

std::string FilePrefs::Encode(const Values& values, const FileFormat& format) {
    json all = json::object();
    for (const auto& [key, value] : values) all[key] = ValueToJson(value);
    json doc = {{"format", format.tag}, {"version", 1}, {"values", all}};
    try {
        // dump() is strict about UTF-8 by default, so a text with broken bytes fails here, before
        // any file is touched.
        return doc.dump(2) + "\n";
    } catch (const json::exception&) {
        throw std::invalid_argument("a preference text is not valid UTF-8");
    }
}

void FilePrefs::LoadFile() {
    std::error_code ec;
    // A missing file is a normal first start, not an error. When the check itself fails, the read
    // is still tried so that its error can be recorded.
    if (!fs::exists(file_, ec) && !ec) return;
    try {
        values_.Replace(Parse(AtomicFile::Read(file_), format_));
    } catch (const std::exception& e) {
        // dirty_ stays false, so the unreadable file is left alone until something is set or
        // deleted.
        loadError_ = file_.string() + ": " + e.what();
        unreadableOnDisk_ = true;
        values_.Replace({});
    }
}

void FilePrefs::SetInt(const std::string& key, int v) {
    // Setting a value equal to the old one also marks the preferences dirty; nothing is compared.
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
void FilePrefs::ReplaceAll(Values values) {
    values_.Replace(std::move(values));
    dirty_ = true;
}

void FilePrefs::Save() {
    if (!dirty_) return;
    std::string text;
    try {
        // Encoding comes before the move below: if it throws, the file on disk is still in its
        // place.
        text = Encode(values_.Values(), format_);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(file_.string() + ": " + e.what());
    }
    if (unreadableOnDisk_) {
        // The file that could not be read is never written over: it goes aside first.
        fs::path aside = file_;
        aside += ".unreadable-" + SystemClock(ClockZone::Utc).Now().CompactString() + "Z";
        // ENOENT means the file has gone in the meantime, so there is nothing left to keep. Any
        // other failure stops the save before the write could replace the file.
        if (ops_->RenameNoReplace(file_.c_str(), aside.c_str()) != 0 && errno != ENOENT)
            throw std::system_error(errno, std::generic_category(), "cannot move " + file_.string() + " aside");
        // Cleared as soon as the move is done, so that a retry after a failed write does not move
        // a file aside again.
        unreadableOnDisk_ = false;
    }
    AtomicFile::Write(file_, text, /*keepBackup=*/false, *ops_);
    // Cleared last: if the write throws, the values still count as unsaved and the next Save()
    // tries again.
    dirty_ = false;
}

}  // namespace drift
