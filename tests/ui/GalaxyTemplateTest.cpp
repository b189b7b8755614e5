/*
 * Checks that the shipped galaxy file is accepted and that damaged versions of it are refused with
 * a useful message. Each bad case starts from a fresh copy of the shipped JSON, changes one place
 * in it, and passes it through ErrorOf, which turns the thrown error into text to search.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/content/ContentReader.h"
#include "ui/GalaxyTemplate.h"

namespace drift {
namespace {

const std::string kFile = std::string(DRIFT_DATA_DIR) + "/galaxy.json";

// The raw JSON rather than a finished template, so that a case can damage it before it is read.
nlohmann::json Shipped() { return ContentReader::LoadFile(kFile); }

// Returns an empty text when the data is accepted, which then fails both searches in the calling
// test. Only ContentError is caught; another kind of exception ends the test as a failure.
std::string ErrorOf(const nlohmann::json& j) {
    try {
        GalaxyTemplate::Read(j, "data/galaxy.json");
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

TEST(GalaxyTemplate, ShippedFileReadsWithItsTextsShapeAndParts) {
    GalaxyTemplate t = GalaxyTemplate::LoadFile(kFile);
    EXPECT_FALSE(t.title.empty());
    EXPECT_FALSE(t.backLabel.empty());
    EXPECT_FALSE(t.homeName.empty());
    EXPECT_GE(t.arms, 1);
    EXPECT_LT(t.homeDistance, t.radius);
    EXPECT_GE(t.systemCount, 100);
    EXPECT_GE(t.starClasses.size(), 3u);
    EXPECT_FALSE(t.nameStarts.empty());
    EXPECT_FALSE(t.nameEnds.empty());
    EXPECT_FALSE(t.dustColours.empty());
}

TEST(GalaxyTemplate, BadDataIsRefusedNamingThePathAndTheProblem) {
    // Some rows lean on shipped values: 5000 must not be below the radius, a maxSize of 1 must be
    // under minSize, and suffixChance must be above 0. Retuning the file can therefore mean
    // changing a row.
    struct Case {
        const char* pointer;  // what to change in the shipped file
        nlohmann::json value;
        const char* expected;  // in the error
    };
    // A marker that stands for deleting the key, so no row can use this text as an ordinary value.
    const nlohmann::json kRemove = "<remove>";
    const Case cases[] = {
        {"/seed", "many", "/seed: expected"},
        {"/title", kRemove, "/title"},
        {"/backLabel", "", "/backLabel: must not be empty"},
        {"/home/name", "", "/home/name: must not be empty"},
        {"/home/colour", "gold", "/home/colour: expected a colour"},
        {"/shape/radius", 0, "/shape/radius: must be above 0"},
        {"/shape/arms", 0, "/shape/arms: must lie within 1..12"},
        {"/shape/homeDistance", 5000, "/shape/homeDistance: must be below the radius"},
        {"/shape/coreRadius", 5000, "/shape/coreRadius: must be below the radius"},
        {"/shape/armSpread", -1, "/shape/armSpread: must not be negative"},
        {"/shape/spin", 2, "/shape/spin: unknown key"},
        {"/systems/count", 0, "/systems/count: must lie within 1..2000"},
        {"/systems/count", 1e9, "/systems/count"},
        {"/systems/coreShare", 1.5, "/systems/coreShare: must lie within 0..1"},
        {"/dust/count", -1, "/dust/count"},
        {"/dust/maxSize", 1, "/dust/maxSize: must not be below minSize"},
        {"/dust/colours", nlohmann::json::array(), "/dust/colours: needs at least one colour"},
        {"/dust/colours/0", "purple", "/dust/colours: \"purple\" is not a colour"},
        {"/starClasses", nlohmann::json::array(), "/starClasses: needs at least one star class"},
        {"/starClasses/0/weight", 0, "/starClasses/0/weight: must be above 0"},
        {"/starClasses/1/size", "big", "/starClasses/1/size: expected a number"},
        {"/names/starts", nlohmann::json::array(), "/names/starts: needs at least one name part"},
        {"/names/ends/2", "", "/names/ends: holds an empty name part"},
        {"/names/suffixes", kRemove, "/names/suffixes: needs name parts when suffixChance is above 0"},
        {"/names/middleChance", 2, "/names/middleChance: must lie within 0..1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        nlohmann::json j = Shipped();
        nlohmann::json::json_pointer at(c.pointer);
        // For /names/suffixes the parent is /names and the erased key is suffixes. Erasing by key
        // works on objects only, so a removal row cannot point at an array element. Assigning to a
        // key that does not exist adds it, which is how /shape/spin becomes an unknown key.
        if (c.value == kRemove) j[at.parent_pointer()].erase(at.back());
        else j[at] = c.value;
        const std::string error = ErrorOf(j);
        EXPECT_NE(error.find("data/galaxy.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(GalaxyTemplate, MissingFileIsAnErrorNamingIt) {
    try {
        GalaxyTemplate::LoadFile("/nonexistent/galaxy.json");
        // FAIL returns from the test instead of throwing, so the catch below cannot swallow it.
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/galaxy.json"), std::string::npos);
    }
}

}  // namespace
}  // namespace drift
