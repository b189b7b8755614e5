/*
 * Loads the advert texts from JSON. The game's own file has to cover every reel animation, and
 * files broken in one place each have to be refused with a ContentError that names the file and
 * the spot.
 */
#include "rewards/AdvertContent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/content/ContentReader.h"
#include "rewards/SponsorReelArt.h"
#include "scene/SceneContent.h"
#include "support/TempDir.h"

namespace drift {
namespace {

TEST(AdvertContent, TheGamesFileHasACardForEveryAnimation) {
    const AdvertContent c = AdvertContent::LoadFile(SceneContent::DefaultDataDir() + "/adverts.json");
    EXPECT_FALSE(c.reelTexts.label.empty());
    std::set<std::string> arts;
    for (const SponsorCard& card : c.sponsorCards) arts.insert(card.art);
    // Several cards may share an animation, so distinct names are counted. Unknown names are
    // refused on loading, so equal sizes mean that none is left without a card.
    EXPECT_EQ(arts.size(), SponsorReelArt::kKinds.size());
}

// A broken file is refused with the file, the path and the problem.
struct BrokenCase {
    const char* name;
    // Placed between the brackets of the card list, so an empty string gives a list with no cards.
    const char* card;   // the one card, as JSON
    const char* house;  // the houseAdverts object
    // Only a part of the message, found by search, so it can be the end of a path or just a key.
    // Positions in paths count from 0.
    const char* message;
};

class BrokenAdverts : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenAdverts, AreRefusedNamingWhere) {
    test::TempDir dir;
    const std::string file = (dir / "adverts.json").string();
    // The stream is a temporary that closes at the end of the statement, so the whole text is on
    // disk before LoadFile reads it.
    std::ofstream(file) << R"({"sponsorReel": {"label": "L", "watching": "W", "earned": "E", "cards": [)" << GetParam().card
                        << "]}, \"houseAdverts\": " << GetParam().house << "}";
    try {
        AdvertContent::LoadFile(file);
        // Reached only if loading did not throw, which would mean that the broken file was
        // accepted.
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// A valid card and a valid houseAdverts object. Each case pairs one of them with a broken half, so
// the refusal has a single cause.
constexpr const char* kCard = R"({"art": "scan", "title": "T", "tagline": "G", "lines": ["a"]})";
constexpr const char* kHouse = R"({"defaultTargetURL": "", "adverts": []})";

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenAdverts,
    ::testing::Values(
        BrokenCase{"UnknownArt", R"({"art": "lasers", "title": "T", "tagline": "G", "lines": ["a"]})", kHouse,
                   "/sponsorReel/cards/0/art: unknown art \"lasers\""},
        BrokenCase{"NoLines", R"({"art": "scan", "title": "T", "tagline": "G", "lines": []})", kHouse, "/lines: needs at least one line"},
        BrokenCase{"UnknownKey", R"({"art": "scan", "title": "T", "tagline": "G", "lines": ["a"], "sound": 1})", kHouse, "sound"},
        BrokenCase{"NoCards", "", kHouse, "/sponsorReel/cards: needs at least one card"},
        BrokenCase{"AppPageNotOnTheWeb", kCard, R"({"defaultTargetURL": "", "adverts": [{"videoURL": "v", "appURL": "file:///etc/passwd"}]})",
                   "/houseAdverts/adverts/0/appURL: must be an http:// or https:// address"},
        BrokenCase{"DefaultPageNotOnTheWeb", kCard, R"({"defaultTargetURL": "javascript:x", "adverts": []})",
                   "/houseAdverts/defaultTargetURL: must be an http"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drift
