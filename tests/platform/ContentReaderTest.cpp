#include <gtest/gtest.h>

#include "platform/content/ContentReader.h"

namespace drift {
namespace {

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
    EXPECT_EQ(r.Vector("pos"), (Vec3{1, 2, 0}));
    EXPECT_EQ(r.Colour("col").r, 1.0f);
    auto items = r.Array("list");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Int("n"), 1);
    items[0].Done();
    r.Done();
}

TEST(ContentReader, ErrorsNameFilePathAndProblem) {
    auto j = nlohmann::json::parse(R"({"ships":[{"cost":"ten"}],"extra":1})");
    ContentReader r = ContentReader::Root(j, "data/ships.json");
    EXPECT_EQ(ErrorOf([&] { r.Array("ships")[0].Number("cost"); }),
              "data/ships.json: /ships/0/cost: expected a number, got a string");
    EXPECT_EQ(ErrorOf([&] { r.Int("count"); }), "data/ships.json: /count: missing");
    EXPECT_EQ(ErrorOf([&] { r.Done(); }), "data/ships.json: /extra: unknown key");
    EXPECT_NE(ErrorOf([] { ContentReader::LoadFile("/nonexistent/file.json"); }).find("cannot open"),
              std::string::npos);
}

// Text that does not read as JSON is refused with the file's name, never with the parser's bare
// exception (which would end the program without saying which file is wrong).
TEST(ContentReader, UnreadableTextNamesTheFile) {
    struct Case {
        const char* text;
        const char* problem;
    };
    for (const Case& c : {Case{R"({"cost": 1e999})", "a number too large to read"},
                          Case{R"({"cost": -1e400, "n": 1})", "a number too large to read"},
                          Case{R"({"cost": })", "not valid JSON"}, Case{"", "not valid JSON"}}) {
        SCOPED_TRACE(c.text);
        const std::string error = ErrorOf([&] { ContentReader::Parse(c.text, "data/ships.json"); });
        EXPECT_EQ(error.rfind("data/ships.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace drift
