/*
 * Checks that content JSON is read into typed values and that bad content ends in a ContentError
 * saying where it went wrong. Errors arise at two stages: while the text is parsed, for syntax and
 * for numbers too large for a double, and later when a field is read as a type its value does not
 * fit. Most tests pass a failing call to ErrorOf and compare its message, in full or in part. One
 * test instead compares the parser's results with the JSON library's over the shipped files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/content/ContentJsonParser.h"
#include "platform/content/ContentReader.h"
#include "support/TempDir.h"

namespace drift {
namespace {

// Gives the message of a ContentError, or an empty string if nothing was thrown. Another exception
// type is not caught here and fails the test, which is how a bare parser exception would show up.
std::string ErrorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

TEST(ContentReader, ReadsTypedValuesAndDefaults) {
    auto j = nlohmann::json::parse(R"({"name":"Miner","cost":12.5,"list":[{"n":1}],"pos":[1,2],"col":"#ff0000"})");
    ContentReader r = ContentReader::Root(j, "data/x.json");
    EXPECT_EQ(r.Text("name"), "Miner");
    EXPECT_EQ(r.Number("cost"), 12.5);
    EXPECT_EQ(r.Int("missing", 7), 7);
    // Two numbers are enough for a vector; z is then 0.
    EXPECT_EQ(r.Vector("pos"), (Vec3{1, 2, 0}));
    EXPECT_EQ(r.Colour("col").r, 1.0f);
    auto items = r.Array("list");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Int("n"), 1);
    // Done complains about keys nobody asked for, so it comes after the reads, and an array's item
    // is checked on its own.
    items[0].Done();
    r.Done();
}

TEST(ContentReader, ErrorsNameFilePathAndProblem) {
    auto j = nlohmann::json::parse(R"({"ships":[{"cost":"ten"}],"extra":1})");
    ContentReader r = ContentReader::Root(j, "data/ships.json");
    EXPECT_EQ(ErrorOf([&] { r.Array("ships")[0].Number("cost"); }),
              "data/ships.json: /ships/0/cost: expected a number, got a string");
    // Without a default, an absent key is an error; the test above passes 7 and gets it back.
    EXPECT_EQ(ErrorOf([&] { r.Int("count"); }), "data/ships.json: /count: missing");
    // The first check already asked for "ships", which leaves "extra" as the key to report.
    EXPECT_EQ(ErrorOf([&] { r.Done(); }), "data/ships.json: /extra: unknown key");
    EXPECT_NE(ErrorOf([] { ContentReader::LoadFile("/nonexistent/file.json"); }).find("cannot open"),
              std::string::npos);
}

// A number past what a double holds, or a syntax error, stops the file's reading; the error names the
// file and the JSON path where it stopped, not just a byte offset.
TEST(ContentReader, UnreadableNumbersAndSyntaxErrorsNameTheFileAndThePath) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A double ends near 1.8e308, so 2e308 is just past it. In the last two cases the path shows
    // how far parsing got: after "cost": the key is still waiting for its value, while after the
    // comma no new key has begun and the path stops at the object.
    const Case cases[] = {
        {R"({"ships":[{"name":"a"},{"baseCost":1e400}]})", ": /ships/1/baseCost: the number 1e400 is too large to read"},
        {R"({"levels":[1,2,-1e999]})", ": /levels/2: the number -1e999 is too large to read"},
        {R"({"a":{"b":{"c":2e308}}})", ": /a/b/c: the number 2e308 is too large to read"},
        {R"(1e400)", ": /: the number 1e400 is too large to read"},
        {R"({"ships":[{"cost": }]})", ": /ships/0/cost: not valid JSON at byte"},
        {R"({"ships":[{"cost": 1,]})", ": /ships/0: not valid JSON at byte"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const std::string file = (dir / "ships.json").string();
        test::WriteBytes(file, c.text);
        const std::string error = ErrorOf([&] { ContentReader::LoadFile(file); });
        // rfind with position 0 matches only at the start, so this is a prefix test; the syntax
        // messages go on with a byte position that is not compared.
        EXPECT_EQ(error.rfind(file + c.error, 0), 0u) << c.text << "\n" << error;
    }
}

// Numbers a double holds but the field does not: a whole number past the int range, a float field
// past the float range.
TEST(ContentReader, NumbersTooLargeForTheirFieldNameTheFileAndThePath) {
    // "n" and "m" are one past either end of int. "u" is the largest unsigned 64-bit value, which
    // a cast to a signed type would turn into -1, and 4294967296 is 2^32, whose low 32 bits are 0;
    // a plain cast would let both pass as ordinary numbers.
    auto j = nlohmann::json::parse(
        R"({"n":2147483648,"m":-2147483649,"u":18446744073709551615,"ok":2147483647,"list":[1,4294967296],)"
        R"("size":1e39,"fine":3e38,"pos":[1,1e300],"range":[0,1e40]})");
    ContentReader r = ContentReader::Root(j, "data/x.json");
    EXPECT_EQ(ErrorOf([&] { r.Int("n"); }),
              "data/x.json: /n: the whole number 2147483648 is too large to read (it must be from -2147483648 to "
              "2147483647)");
    EXPECT_NE(ErrorOf([&] { r.Int("m"); }).find("data/x.json: /m: the whole number -2147483649 is too large"),
              std::string::npos);
    EXPECT_NE(ErrorOf([&] { r.Int("u"); }).find("data/x.json: /u: the whole number 18446744073709551615"),
              std::string::npos);
    EXPECT_EQ(r.Int("ok"), 2147483647);
    EXPECT_NE(ErrorOf([&] { r.Ints("list"); }).find("data/x.json: /list/1: the whole number 4294967296"),
              std::string::npos);
    // A float ends near 3.4e38, so 1e39 is refused and 3e38 below is read. The message prints the
    // parsed value, hence 1e+39 for the 1e39 in the text.
    EXPECT_NE(ErrorOf([&] { r.Float("size"); }).find("data/x.json: /size: the number 1e+39 is too large"),
              std::string::npos);
    EXPECT_EQ(r.Float("fine"), 3e38f);
    EXPECT_NE(ErrorOf([&] { r.Vector("pos"); }).find("data/x.json: /pos/1: the number 1e+300 is too large"),
              std::string::npos);
    EXPECT_NE(ErrorOf([&] { r.Floats<2>("range"); }).find("data/x.json: /range/1: the number 1e+40"), std::string::npos);
}

// The path-keeping parser reads every shipped content file exactly as the library's parser does.
TEST(ContentReader, ParsesTheShippedContentAsTheJsonLibraryDoes) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DRIFT_DATA_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(ContentJsonParser::Parse(text, entry.path().string()), nlohmann::json::parse(text)) << entry.path();
        ++files;
    }
    // With a wrong or empty folder the loop would compare nothing and pass, so a minimum number of
    // files is required.
    EXPECT_GE(files, 5);
}

// Text that does not read as JSON is refused with the file's name, never with the parser's bare
// exception (which would end the program without saying which file is wrong).
TEST(ContentReader, UnreadableTextNamesTheFile) {
    struct Case {
        const char* text;
        const char* problem;
    };
    for (const Case& c : {Case{R"({"cost": 1e999})", "too large to read"},
                          Case{R"({"cost": -1e400, "n": 1})", "too large to read"},
                          Case{R"({"cost": })", "not valid JSON"}, Case{"", "not valid JSON"}}) {
        SCOPED_TRACE(c.text);
        const std::string error = ErrorOf([&] { ContentReader::Parse(c.text, "data/ships.json"); });
        EXPECT_EQ(error.rfind("data/ships.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace drift
