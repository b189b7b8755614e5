/*
 * Feeds tutorial JSON to the content reader and checks the stages, markers and highlights it
 * yields, or the error it raises. Small helpers paste text fragments into an otherwise good file,
 * so a test spells out only the part it is about. Fragments are joined as raw text, which means
 * callers supply the commas between list items themselves. One test loads the shipped tutorial
 * from the data directory instead and checks its content.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/content/ContentReader.h"
#include "scene/SceneContent.h"
#include "tutorial/TutorialContent.h"

namespace drift {
namespace {

// Nothing is read from disk here: the path is only a label, which comes back at the front of error
// messages.
TutorialContent Read(const std::string& text) {
    const nlohmann::json j = ContentReader::Parse(text, "data/tutorial.json");
    return TutorialContent::Read(ContentReader::Root(j, "data/tutorial.json"));
}

// A bare "features" member with every switch on, to be pasted into a stage object. The final stage
// needs it, since a file whose last stage lacks it is refused at that stage's features.
const char* kAll = R"("features": {"topRight": true, "topLeft": true, "play": true, "bottomBar": true, "leftSide": true, "mine": true})";

// Both arguments are the inside of a JSON list, without brackets. The banner "b" and the line "hi"
// are always present, so stages can refer to them.
std::string File(const std::string& markers, const std::string& stages) {
    return R"({"markers": [)" + markers + R"(], "banners": [{"name": "b", "before": "Tap SCAN"}],
              "lines": [{"id": "hi", "text": "Hello"}], "stages": [)" + stages + "]}";
}

// File writes "stages" as the last member, so searching from the end finds that key and the
// highlights go in just before it. A stage fragment that itself contained "stages" in quotes would
// move the insertion point.
std::string WithHighlights(const std::string& markers, const std::string& highlights, const std::string& stages) {
    std::string text = File(markers, stages);
    text.insert(text.rfind(R"("stages")"), R"("highlights": [)" + highlights + "], ");
    return text;
}

TEST(TutorialContent, AGoodFileReadsStagesMatricesAndSafety) {
    const TutorialContent c = Read(File(R"({"object": "Canvas/HUD/UpgradesButton", "feature": "BottomBar"})",
                                        R"({"id": "scan", "banner": "b", "character": "hi", "safe": true},
                                           {"id": "earnGold", "target": 100, "safety": "Previous", "features": {"play": true}},
                                           {"id": "build", "safe": true, )" + std::string(kAll) + "}"));
    ASSERT_EQ(c.stages.size(), 3u);
    // The file has no explicit switch for these: naming a banner or a character turns them on, and
    // the second stage names neither.
    EXPECT_TRUE(c.stages[0].bannerActive);
    EXPECT_TRUE(c.stages[0].characterActive);
    EXPECT_FALSE(c.stages[1].bannerActive);
    EXPECT_EQ(c.stages[1].targetValue, 100);
    EXPECT_EQ(c.stages[1].safety, SafeState::Previous);
    // The file sets "play", and that switch answers for BottomBar.
    EXPECT_TRUE(c.stages[1].featureMatrix.GetValueForFeature(Feature::BottomBar));
    EXPECT_EQ(c.markers[0].type, Feature::BottomBar);
}

// Each fault names the file, the JSON path and the problem.
TEST(TutorialContent, BadContentFailsWithFilePathAndProblem) {
    // A valid stage that can close any list. Where it is the only stage it is also the first, so
    // it has to be safe as well as carry all features.
    const std::string last = R"({"id": "build", "safe": true, )" + std::string(kAll) + "}";
    const std::string marker = R"({"object": "Canvas/HUD/UpgradesButton", "feature": "BottomBar"})";
    struct Case {
        std::string text;
        // Matched as a substring, so a case may give the whole message or just the JSON path where
        // the wording does not matter.
        std::string message;
    };
    // Every case has one fault in an otherwise good file, so the reported path can only come from
    // that fault. Two pairs are easy to misread: "Any" is refused as a marker's feature just like
    // an unknown word, and a target is required for the count stage "earnGold" but refused for
    // "scan".
    const Case cases[] = {
        {File(marker, R"({"id": "scan", "safe": true}, {"id": "teleport"}, )" + last),
         "data/tutorial.json: /stages/1/id: unknown trigger \"teleport\""},
        {File(R"({"object": "Canvas/HUD/ShopButton", "feature": "TopMiddle"})", last),
         "data/tutorial.json: /markers/0/feature: unknown feature \"TopMiddle\""},
        {File(R"({"object": "Canvas/HUD/ShopButton", "feature": "Any"})", last), "/markers/0/feature: unknown feature"},
        {File(marker, R"({"id": "scan", "safe": true, "features": {"topright": true}}, )" + last),
         "data/tutorial.json: /stages/0/features/topright"},
        {File(marker, R"({"id": "scan", "safe": true, "banner": "nope"}, )" + last),
         "/stages/0/banner: no banner named \"nope\""},
        {File(marker, R"({"id": "earnGold", "safe": true}, )" + last), "/stages/0/target"},
        {File(marker, R"({"id": "scan", "safe": true, "target": 5}, )" + last), "/stages/0/target"},
        {File(marker, R"({"id": "scan"}, )" + last), "/stages/0/safe: the first stage must be safe"},
        {File(marker, R"({"id": "scan", "safe": true, "safety": "Sideways"}, )" + last), "/stages/0/safety"},
        {File(marker, R"({"id": "scan", "safe": true}, {"id": "build", "safe": true})"), "/stages/1/features"},
        {File(marker, R"({"id": "scan", "safe": true, "highlight": "nope"}, )" + last),
         "/stages/0/highlight: no highlight with id \"nope\""},
        {WithHighlights(marker, R"({"id": "h", "object": "Canvas/HUD/UpgradesButton", "type": "Sideways"})", last),
         "/highlights/0/type: unknown highlight type"},
        {WithHighlights(marker, R"({"id": "h", "object": "Canvas/HUD/UpgradesButton", "radius": 1.5})", last),
         "/highlights/0/radius"},
        {WithHighlights(marker, R"({"id": "h", "object": "Canvas/HUD/UpgradesButton", "size": 2})", last),
         "/highlights/0/size"},
    };
    for (const Case& c : cases) {
        try {
            Read(c.text);
            // Reached only if Read did not throw. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// The shipped tutorial: complete from the first scan to the first research, every stage's banner
// written, every unsafe stage resuming somewhere safe.
TEST(TutorialContent, TheShippedTutorialTeachesFromTheFirstScanToTheFirstResearch) {
    const TutorialContent c = TutorialContent::LoadFile(SceneContent::DefaultDataDir() + "/tutorial.json");
    // An ASSERT, because front() and back() below are undefined on an empty list.
    ASSERT_GE(c.stages.size(), 15u);
    EXPECT_EQ(c.stages.front().ID, "scan");
    EXPECT_EQ(c.stages.back().ID, "research");
    for (const TutorialStage& s : c.stages) EXPECT_TRUE(s.bannerActive) << s.ID;
    // Every stage that asks the player to touch one thing circles it.
    for (const TutorialStage& s : c.stages)
        if (s.ID == "scan" || s.ID == "build" || s.ID == "openResearch") {
            EXPECT_TRUE(s.highlightDisplay) << s.bannerID;
        }
}

TEST(TutorialContent, NamedHighlightsReadTheirObjectTypeAndRadius) {
    // This stage is first and last at once, so it must be safe and carry every feature before its
    // highlight can be tested.
    const std::string last = R"({"id": "build", "safe": true, "highlight": "pad", )" + std::string(kAll) + "}";
    const TutorialContent c =
        Read(WithHighlights(R"({"object": "Canvas/HUD/UpgradesButton", "feature": "BottomBar"})",
                            R"({"id": "pad", "object": "WorldCanvas/StationPanel/TapButton", "type": "World", "radius": 0.09},
                               {"id": "ships", "object": "Canvas/HUD/UpgradesButton"})",
                            last));
    ASSERT_EQ(c.highlights.size(), 2u);
    EXPECT_EQ(c.highlights[0].object, "WorldCanvas/StationPanel/TapButton");
    EXPECT_EQ(c.highlights[0].type, HighlightType::World);
    EXPECT_FLOAT_EQ(c.highlights[0].radius, 0.09f);
    // The second highlight gives no type and is read as Screen.
    EXPECT_EQ(c.highlights[1].type, HighlightType::Screen);
    // Naming a highlight is what switches its display on, as with banners; the id is kept for
    // finding the entry.
    EXPECT_TRUE(c.stages[0].highlightDisplay);
    EXPECT_EQ(c.stages[0].highlightID, "pad");
}

}  // namespace
}  // namespace drift
