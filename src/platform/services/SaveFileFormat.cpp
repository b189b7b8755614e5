/*
 * Turns a list of tagged values into the text of a save file and reads such text back into a
 * SaveData. Writing goes entry by entry through EncodeEntry, which names each value's kind beside
 * it. Reading runs a Decoder once: it parses the JSON, checks the header, then reads the entries
 * in file order, with ReadValue picking the type from the kind. The first problem ends the read
 * with an exception, so a caller gets either the whole save or nothing. An unknown key inside an
 * entry is the exception to that strictness and becomes a note.
 */
#include "platform/services/SaveFileFormat.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace drift {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr int kVersion = 1;

// std::to_chars writes no leading zeros, so the digits are padded on the left to 16, the length
// HexToDouble insists on. 1.0 already gives 3ff0000000000000, while 0.0 gives just "0" and gets 15
// zeros in front.
std::string DoubleToHex(double d) {
    char buf[17];
    auto [end, ec] = std::to_chars(buf, buf + 16, std::bit_cast<uint64_t>(d), 16);
    std::string digits(buf, end);
    return std::string(16 - digits.size(), '0') + digits;
}

bool HexToDouble(const std::string& hex, double& out) {
    if (hex.size() != 16) return false;
    uint64_t bits = 0;
    // from_chars stops at the first character that is not a hex digit and still reports success,
    // so the end pointer is checked too: "40c388000000000g" is refused there. Sixteen digits fill
    // 64 bits exactly, so the number cannot overflow.
    auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    if (ec != std::errc() || end != hex.data() + hex.size()) return false;
    out = std::bit_cast<double>(bits);
    return true;
}

ordered_json EncodeEntry(const std::string& tag, const SaveValue& value) {
    ordered_json e;
    e["tag"] = tag;
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, double>) {
                e["kind"] = "double";
                e["value"] = DoubleToHex(v);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                e["kind"] = "int";
                e["value"] = v;
            } else if constexpr (std::is_same_v<T, bool>) {
                e["kind"] = "bool";
                e["value"] = v;
            } else {
                // This branch takes whatever the tests above leave, which today is std::string. A
                // new alternative in SaveValue needs a branch of its own here, or it would be
                // labelled as text, and a matching kind in ReadValue.
                e["kind"] = "text";
                e["value"] = v;
            }
        },
        value);
    return e;
}

// Reads one document and reports the first problem with the file's name and the entry.
class Decoder {
public:
    Decoder(const std::string& text, const std::string& fileName, const FileFormat& format)
        : text_(text), file_(fileName), format_(format) {}

    SaveData Run() {
        json doc = Parse();
        CheckHeader(doc);
        // CheckHeader has made sure that "entries" exists and is a list; the loop relies on it.
        const json& entries = doc["entries"];
        SaveData data;
        for (size_t i = 0; i < entries.size(); ++i) ReadEntry(entries[i], i, data);
        return data;
    }

private:
    // The noreturn mark lets Parse and ReadValue end in a call to Fail without a return value
    // after it.
    [[noreturn]] void Fail(const std::string& problem) const { throw SaveFormatError(file_ + ": " + problem); }

    json Parse() const {
        if (text_.empty()) Fail("the file is empty (damaged or cut short)");
        try {
            return json::parse(text_);
        } catch (const json::exception& e) {
            Fail(std::string("not a readable save, damaged or cut short (") + e.what() + ")");
        }
    }

    void CheckHeader(const json& doc) const {
        if (!doc.is_object()) Fail("the document is not a JSON object");
        if (!doc.contains("format") || doc["format"] != format_.tag)
            Fail("not a " + format_.title + " (\"format\" is not \"" + format_.tag + "\")");
        if (!doc.contains("version") || !doc["version"].is_number_integer())
            Fail("\"version\" is missing or not an integer");
        // Before the keys: a later version may have keys of its own.
        if (doc["version"].is_number_unsigned() && doc["version"].get<uint64_t>() > uint64_t(kVersion))
            throw SaveFromNewerBuild(file_ + ": save version " + doc["version"].dump() +
                                     " is not supported (written by a newer Drift)");
        // Versions above 1 have already thrown as newer, so 0 and negative numbers end here. That
        // is why the test above asks for an unsigned number first: -1 read as uint64_t would be
        // 18446744073709551615 and pass for a newer save.
        if (doc["version"] != kVersion) Fail("save version " + doc["version"].dump() + " is not supported");
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "format" && it.key() != "version" && it.key() != "entries")
                Fail("unknown key \"" + it.key() + "\" at the top level");
        if (!doc.contains("entries") || !doc["entries"].is_array()) Fail("\"entries\" is missing or not a list");
    }

    void ReadEntry(const json& e, size_t index, SaveData& data) {
        const std::string where = "entry " + std::to_string(index);
        if (!e.is_object()) Fail(where + " is not an object");
        if (!e.contains("tag") || !e["tag"].is_string()) Fail(where + " has no text \"tag\"");
        const std::string tag = e["tag"];
        const std::string named = where + " (\"" + tag + "\")";
        if (!e.contains("kind") || !e["kind"].is_string()) Fail(named + " has no text \"kind\"");
        if (!e.contains("value")) Fail(named + " has no \"value\"");
        // SaveData::Set overwrites silently, so without this set the later of two equal tags would
        // win and the earlier value would be lost unnoticed.
        if (!seen_.insert(tag).second) Fail(named + ": the tag appears twice");
        data.Set(tag, ReadValue(e["kind"], e["value"], named));
        // The value itself is complete and of a known kind: a key beside it (a newer build's note on the
        // entry) is read past, and the caller keeps a copy of the file, as a save would drop it.
        for (auto it = e.begin(); it != e.end(); ++it)
            if (it.key() != "tag" && it.key() != "kind" && it.key() != "value")
                data.AddNote(file_ + ": " + named + " has unknown key \"" + it.key() + "\", read past");
    }

    SaveValue ReadValue(const std::string& kind, const json& v, const std::string& named) const {
        if (kind == "double") {
            double d = 0;
            // The string test must come first: get<std::string>() on another JSON type throws the
            // library's own exception, which would leave here without the file's name.
            if (!v.is_string() || !HexToDouble(v.get<std::string>(), d))
                Fail(named + ": a double must be 16 hex digits, found " + v.dump());
            return d;
        }
        if (kind == "int") {
            if (!v.is_number_integer()) Fail(named + ": an int must be a whole number, found " + v.dump());
            // The parser holds non-negative integers as unsigned, and a plain conversion to
            // int64_t would wrap the largest ones: 18446744073709551615 would become -1 and pass
            // the range check below. Capping at INT64_MAX makes such a number fail that check
            // instead.
            const int64_t i = v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX)
                                  ? INT64_MAX
                                  : v.get<int64_t>();
            if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
                Fail(named + ": " + v.dump() + " does not fit a 32-bit int");
            return int32_t(i);
        }
        if (kind == "bool") {
            if (!v.is_boolean()) Fail(named + ": a bool must be true or false, found " + v.dump());
            return v.get<bool>();
        }
        if (kind == "text") {
            if (!v.is_string()) Fail(named + ": a text must be a JSON string, found " + v.dump());
            return v.get<std::string>();
        }
        Fail(named + ": unknown kind \"" + kind + "\"");
    }

    // These refer to the caller's objects, so a Decoder must not outlive the arguments it was
    // built from; Decode uses one as a temporary within a single call. seen_ also belongs to one
    // run, since tags left from an earlier run would count as duplicates.
    const std::string& text_;
    const std::string& file_;
    const FileFormat& format_;
    std::set<std::string> seen_;
};

}  // namespace

// The outer document is put together by hand because the library's dump would give either one long
// line or one line per field, not one line per entry. The tag still goes through dump() for its
// quotes and escapes. An empty list gives a valid document with an empty "entries".
std::string SaveFileFormat::Encode(const SaveEntries& entries, const FileFormat& format) {
    std::string out = "{\"format\": " + nlohmann::json(format.tag).dump() + ", \"version\": " + std::to_string(kVersion) +
                      ", \"entries\": [";
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& [tag, value] = entries[i];
        out += i == 0 ? "\n  " : ",\n  ";
        try {
            // dump() throws when a string is not valid UTF-8; the catch adds the tag, so the
            // caller learns which value is at fault.
            out += EncodeEntry(tag, value).dump();
        } catch (const json::exception&) {
            throw std::invalid_argument("save tag \"" + tag + "\": text is not valid UTF-8");
        }
    }
    out += "\n]}\n";
    return out;
}

SaveData SaveFileFormat::Decode(const std::string& text, const std::string& fileName, const FileFormat& format) {
    return Decoder(text, fileName, format).Run();
}

}  // namespace drift
