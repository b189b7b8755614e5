/*
 * Checks the seven-character asteroid names: their pattern, the skipping of names in use, and the
 * register of used names that each scene keeps for itself. The random draws come from the scene,
 * so its seed fixes the sequence of candidates.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "field/AsteroidNameHelper.h"
#include "platform/engine/Scene.h"

namespace drift {
namespace {

TEST(AsteroidNameHelper, NamesFollowTheCataloguePattern) {
    Scene scene(3);
    const std::regex pattern("^[NOPQ][0-9][0-9][A-Y][0-9A-Za-z][0-9][A-Z]$");
    std::set<char> years, numerators;
    // With 62 possible characters, 2000 names draw each about 32 times on average, so finding 55
    // or fewer would point to a range that is cut short.
    for (int i = 0; i < 2000; ++i) {
        std::string name = AsteroidNameHelper::GenerateString(scene);
        ASSERT_TRUE(std::regex_match(name, pattern)) << name;
        years.insert(name[0]);
        numerators.insert(name[4]);
    }
    EXPECT_EQ(years.size(), 4u);
    EXPECT_GT(numerators.size(), 55u);  // all 62 characters are drawn, not just digits or letters
}

TEST(AsteroidNameHelper, GetNameSkipsNamesInUse) {
    std::string first;
    {
        Scene probe(42);
        first = AsteroidNameHelper::GenerateString(probe);
    }
    Scene scene(42);  // draws the same first candidate
    AsteroidNameHelper::AddName(scene, first);
    std::string name = AsteroidNameHelper::GetName(scene);
    EXPECT_NE(name, first);
    EXPECT_FALSE(AsteroidNameHelper::IsUsed(scene, name));  // GetName does not register

    AsteroidNameHelper::AddName(scene, first);  // twice is harmless
    EXPECT_EQ(scene.Statics<AsteroidNameHelper::Statics>().usedIDs.size(), 1u);
}

TEST(AsteroidNameHelper, UsedNamesBelongToTheirScene) {
    Scene a(1);
    AsteroidNameHelper::AddName(a, "Q47Kc3B");
    // Has to be created after a: the newest scene becomes the active one, and AddName without a
    // scene argument writes there.
    Scene b(1);
    EXPECT_FALSE(AsteroidNameHelper::IsUsed(b, "Q47Kc3B"));
    AsteroidNameHelper::AddName("P12Ab3C");  // the active scene, b
    EXPECT_TRUE(AsteroidNameHelper::IsUsed(b, "P12Ab3C"));
    EXPECT_FALSE(AsteroidNameHelper::IsUsed(a, "P12Ab3C"));
}

}  // namespace
}  // namespace drift
