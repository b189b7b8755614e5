/*
 * Checks the export file that wraps a save and its preferences in one JSON document. One test
 * takes both through encoding and decoding and compares the values, another gives the encoder
 * unreadable parts, and the last damages a good archive in one way at a time. A failure anywhere
 * must throw a format error, so a caller never gets half of an archive.
 */
#include "platform/services/SaveArchive.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameIdentity.h"
#include "platform/services/SaveFileFormat.h"

namespace drift {
namespace {

// The damage cases below reach entries by index and expect 0 to be the double "gold" and 1 the
// integer "timesReset", so reordering this list breaks them.
const std::string kSave = SaveFileFormat::Encode({{"gold", 12.5}, {"timesReset", int32_t(2)}, {"devMode", false},
                                                  {"timeLeft", std::string("2026:1:1:12:0:0")}}, GameIdentity::SaveFormat());
const std::string kPrefs = FilePrefs::Encode({{"muted", 1}, {"autosaveSeconds", 60}}, GameIdentity::PrefsFormat());

TEST(SaveArchive, CarriesTheSaveAndThePreferencesWhole) {
    // The file name is passed only for use in error messages; the text is already in memory.
    SaveArchive::Contents c = SaveArchive::Decode(SaveArchive::Encode(kSave, kPrefs, GameIdentity::ArchiveFormats()), "game.drift",
                                                  GameIdentity::ArchiveFormats());
    EXPECT_EQ(c.save.GetDouble("gold"), 12.5);
    EXPECT_EQ(c.save.GetInt("timesReset"), 2);
    EXPECT_EQ(c.save.GetText("timeLeft"), "2026:1:1:12:0:0");
    EXPECT_EQ(c.save.Size(), 4u);
    EXPECT_EQ(c.prefs.size(), 2u);
    // The texts to write read back as the same values.
    EXPECT_EQ(SaveFileFormat::Decode(c.saveText, "x", GameIdentity::SaveFormat()).Values(), c.save.Values());
    // The archive also hands back each part as text in its own file format, and that text has to
    // parse to the values already decoded.
    EXPECT_EQ(FilePrefs::Parse(c.prefsText, GameIdentity::PrefsFormat()), c.prefs);
}

TEST(SaveArchive, RefusesToWrapAnUnreadableSave) {
    // The first call has a save cut off in the middle of a key. The second has preferences that
    // are valid JSON but an array, so checking the syntax alone would not catch it.
    EXPECT_THROW(SaveArchive::Encode("{\"format\": \"drift-save\", \"ver", kPrefs, GameIdentity::ArchiveFormats()), SaveFormatError);
    EXPECT_THROW(SaveArchive::Encode(kSave, "[]", GameIdentity::ArchiveFormats()), SaveFormatError);
}

TEST(SaveArchive, AnythingWrongAnywhereRejectsTheWholeFile) {
    using nlohmann::json;
    const json good = json::parse(SaveArchive::Encode(kSave, kPrefs, GameIdentity::ArchiveFormats()));
    // Edits a fresh copy each time, so every case differs from a good archive only by its own
    // change.
    auto edited = [&](auto edit) {
        json j = good;
        edit(j);
        return j.dump();
    };
    struct Case {
        const char* name;
        std::string text;
        const char* problem;
    };
    const std::string whole = good.dump();
    // Some values are valid JSON but wrong for their kind: a double must be stored as 16 hex
    // digits, so a plain 12.5 is refused, and 1e12 is whole but above the 32-bit limit of
    // 2147483647.
    const Case cases[] = {
        {"cut short", whole.substr(0, whole.size() / 2), "damaged or cut short"},
        {"empty", "", "damaged or cut short"},
        {"other format", edited([](json& j) { j["format"] = "drift-save"; }), "not a Drift export"},
        {"newer version", edited([](json& j) { j["version"] = 2; }), "version 2"},
        {"unknown key", edited([](json& j) { j["extra"] = 1; }), "unknown key \"extra\""},
        {"no save", edited([](json& j) { j.erase("save"); }), "\"save\" is missing"},
        {"no prefs", edited([](json& j) { j.erase("prefs"); }), "\"prefs\" is missing"},
        {"a double of the wrong form", edited([](json& j) { j["save"]["entries"][0]["value"] = 12.5; }),
         "16 hex digits"},
        {"an unknown kind", edited([](json& j) { j["save"]["entries"][1]["kind"] = "long"; }), "unknown kind"},
        {"an int too big", edited([](json& j) { j["save"]["entries"][1]["value"] = 1e12; }), "whole number"},
        {"a tag twice", edited([](json& j) { j["save"]["entries"].push_back(j["save"]["entries"][0]); }),
         "appears twice"},
        {"a preference of no kind", edited([](json& j) { j["prefs"]["values"]["muted"] = json{{"blob", 1}}; }),
         "preferences"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            SaveArchive::Decode(c.text, "game.drift", GameIdentity::ArchiveFormats());
            // Reached only if decoding did not throw. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const SaveFormatError& e) {
            const std::string msg = e.what();
            // The message has to name the file as well as the problem, so that it makes sense when
            // shown by itself.
            EXPECT_NE(msg.find("game.drift"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.problem), std::string::npos) << msg;
        }
    }
}

}  // namespace
}  // namespace drift
