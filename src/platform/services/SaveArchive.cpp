/*
 * Packs a save file and a preferences file into one JSON export and unpacks it again. Both
 * directions run each part through its own format's reader, SaveFileFormat::Decode or
 * FilePrefs::Parse, so a part that its reader refuses is neither exported nor imported. A
 * std::invalid_argument from the preferences is turned into SaveFormatError, which gives callers
 * one type to catch for both parts.
 */
#include "platform/services/SaveArchive.h"

#include <nlohmann/json.hpp>

#include "platform/services/SaveFileFormat.h"

namespace drift {

namespace {

using nlohmann::ordered_json;

constexpr int kVersion = 1;

ordered_json ParsePart(const std::string& text, const std::string& what) {
    try {
        return ordered_json::parse(text);
    } catch (const ordered_json::exception& e) {
        throw SaveFormatError(what + " is not JSON (" + e.what() + ")");
    }
}

}  // namespace

std::string SaveArchive::Encode(const std::string& saveText, const std::string& prefsText, const Formats& formats) {
    // Called for its checks alone; the result is dropped. ParsePart below accepts any well-formed
    // JSON, so without this call a save with a bad entry would reach the export.
    SaveFileFormat::Decode(saveText, "the save", formats.save);
    try {
        FilePrefs::Parse(prefsText, formats.prefs);
    } catch (const std::invalid_argument& e) {
        throw SaveFormatError(std::string("the preferences: ") + e.what());
    }
    ordered_json doc;
    doc["format"] = formats.archive.tag;
    doc["version"] = kVersion;
    doc["save"] = ParsePart(saveText, "the save");
    doc["prefs"] = ParsePart(prefsText, "the preferences");
    return doc.dump(1) + "\n";
}

SaveArchive::Contents SaveArchive::Decode(const std::string& text, const std::string& fileName, const Formats& formats) {
    auto fail = [&](const std::string& problem) -> SaveFormatError { return SaveFormatError(fileName + ": " + problem); };
    ordered_json doc;
    try {
        doc = ordered_json::parse(text);
    } catch (const ordered_json::exception& e) {
        throw fail(std::string("not a readable export, damaged or cut short (") + e.what() + ")");
    }
    if (!doc.is_object()) throw fail("the document is not a JSON object");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "format" && it.key() != "version" && it.key() != "save" && it.key() != "prefs")
            throw fail("unknown key \"" + it.key() + "\" at the top level");
    if (!doc.contains("format") || doc["format"] != formats.archive.tag)
        throw fail("not a " + formats.archive.title + " (\"format\" is not \"" + formats.archive.tag + "\")");
    // The integer test is needed because the library compares numbers by value: 1.0 would equal
    // version 1.
    if (!doc.contains("version") || !doc["version"].is_number_integer() || doc["version"] != kVersion)
        throw fail("export version " + (doc.contains("version") ? doc["version"].dump() : std::string("(none)")) +
                   " is not supported");
    if (!doc.contains("save") || !doc["save"].is_object()) throw fail("\"save\" is missing or not an object");
    if (!doc.contains("prefs") || !doc["prefs"].is_object()) throw fail("\"prefs\" is missing or not an object");

    Contents c;
    // The save is written out again on one line, so its layout may differ from the original
    // file's. The text handed back is the same one that is decoded below, so the caller gets
    // exactly what was checked.
    c.saveText = doc["save"].dump() + "\n";
    c.prefsText = doc["prefs"].dump(2) + "\n";
    c.save = SaveFileFormat::Decode(c.saveText, fileName + " (its save)", formats.save);
    try {
        c.prefs = FilePrefs::Parse(c.prefsText, formats.prefs);
    } catch (const std::invalid_argument& e) {
        throw fail(std::string("its preferences: ") + e.what());
    }
    return c;
}

}  // namespace drift
