/*
 * Loads boost content from JSON: the shipped file must be complete and consistent, and faulty
 * files written to a temporary folder must be refused with a ContentError.
 */
#include "boosts/BoostContent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/content/ContentReader.h"
#include "scene/SceneContent.h"
#include "support/TempDir.h"

namespace drift {
namespace {

TEST(BoostContent, TheShippedBoostsCoverEveryTypeWithThreeTiers) {
    const BoostContent c = BoostContent::LoadFile(SceneContent::DefaultDataDir() + "/boosts.json");
    ASSERT_GE(c.templates.size(), 4u);
    // A set drops repeats, so its size below proves four different types, which the number of
    // templates alone would not.
    std::set<BoostType> types;
    for (const BoostTemplate& t : c.templates) {
        types.insert(t.boostType);
        EXPECT_GE(t.tiers.size(), 3u) << t.name;
        EXPECT_NE(t.descriptionText.find("{0}"), std::string::npos) << t.name;
    }
    EXPECT_EQ(types.size(), 4u);
    EXPECT_EQ(c.texts.sighted, "UFO SIGHTED!");
    EXPECT_EQ(c.texts.bonusOffer, "Double your income for {0} minutes");
    EXPECT_GE(c.minDelay, 1);
    EXPECT_LE(c.minDelay, c.maxDelay);
}

TEST(BoostContent, RefusesAFileWithoutBoostsOrWithDelaysTheWrongWayRound) {
    test::TempDir dir;
    const auto write = [&](const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned; each call replaces the previous file.
        std::ofstream(dir / "boosts.json") << text;
        return (dir / "boosts.json").string();
    };
    const std::string texts = R"("texts":{"sighted":"S","bonusOffer":"B","ready":"R"})";
    EXPECT_THROW(BoostContent::LoadFile(write(R"({"ufo":{},"boosts":[],)" + texts + "}")), ContentError);
    EXPECT_THROW(
        BoostContent::LoadFile(write(R"({"ufo":{"minDelay":300,"maxDelay":200},"boosts":[],)" + texts + "}")),
        ContentError);
}

}  // namespace
}  // namespace drift
