/*
 * Checks the JSON content for the asteroid field. The first test loads the shipped files and
 * follows the references between them: rocks and debris name effects by key, and rocks name debris
 * by position. The others read small inline documents to check default values, the copying of a
 * template onto an asteroid, and the error text for bad values.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/ColourHelper.h"
#include "field/Asteroid.h"
#include "field/AsteroidTemplate.h"
#include "field/DebrisTemplate.h"
#include "field/EffectDefinition.h"
#include "platform/content/ContentReader.h"
#include "platform/engine/Scene.h"

namespace drift {
namespace {

std::string DataFile(const char* name) { return std::string(DRIFT_DATA_DIR) + "/" + name; }

// Gives an empty string when fn throws nothing, so a reader that accepts a bad value fails the
// comparison with the expected message.
std::string ErrorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

TEST(FieldContent, ShippedFilesLoadAndEveryReferenceResolves) {
    auto rocks = AsteroidTemplate::LoadFile(DataFile("asteroids.json"));
    auto effects = EffectDefinition::LoadFile(DataFile("effects.json"));
    auto debris = DebrisTemplate::LoadFile(DataFile("debris.json"));
    Scene scene;
    scene.CreateObject("Colours")->AddComponent<ColourHelper>()->LoadColoursFile(DataFile("tierColours.json"));

    std::set<std::string> keys;
    // The second part of the insert result is false when the key is already in the set, which is
    // how a repeated effect shows up.
    for (auto& e : effects) EXPECT_TRUE(keys.insert(e.effectID).second) << "repeated effect " << e.effectID;
    EXPECT_TRUE(keys.count("brownTrail"));
    EXPECT_TRUE(keys.count("sparkleBurst"));
    EXPECT_GE(rocks.size(), 4u);
    for (auto& r : rocks) {
        EXPECT_TRUE(keys.count(r.rockID)) << r.name << " has no effect " << r.rockID;
        // The index is a position in the debris list, so it has to stay below the size: with two
        // kinds, 0 and 1 pass and 2 fails.
        EXPECT_LT(r.debrisIndex, int(debris.size())) << r.name;
    }
    for (auto& d : debris) {
        EXPECT_TRUE(keys.count(d.trailID)) << d.name;
        EXPECT_TRUE(keys.count(d.burstID)) << d.name;
    }
}

TEST(FieldContent, TemplateDefaultsAndApply) {
    // The first template gives just a name and so shows the defaults. The second gives a look with
    // lumps alone, and its craters must still get the default 3, so defaults apply inside nested
    // objects too.
    auto rocks = AsteroidTemplate::ReadAll(
        nlohmann::json::parse(R"({"templates":[{"name":"Plain"},{"name":"Ice","rockID":"iceRock","debrisIndex":1,
           "minMiningDist":0.9,"look":{"lumps":9}}]})"),
        "data/asteroids.json");
    ASSERT_EQ(rocks.size(), 2u);
    EXPECT_EQ(rocks[0].rockID, "brownRock");
    EXPECT_EQ(rocks[0].maxLaserDist, 0.25f);
    EXPECT_EQ(rocks[1].look.lumps, 9);
    EXPECT_EQ(rocks[1].look.craters, 3);

    Scene scene;
    Asteroid* a = scene.CreateObject("A")->AddComponent<Asteroid>();
    a->ApplyTemplate(rocks[1], 1);
    EXPECT_EQ(a->RockID(), "iceRock");
    EXPECT_EQ(a->DebrisIndex(), 1);
    EXPECT_EQ(a->templateIndex, 1);
    EXPECT_EQ(a->minMiningDist, 0.9f);
}

TEST(FieldContent, BadValuesNameFileAndPath) {
    // Returns a callable instead of reading at once, so that the exception is thrown inside the
    // try block of ErrorOf.
    auto rocks = [](const char* text) {
        return [text] { AsteroidTemplate::ReadAll(nlohmann::json::parse(text), "data/asteroids.json"); };
    };
    EXPECT_EQ(ErrorOf(rocks(R"({"templates":[{"name":"A","colour":"#fff"}]})")),
              "data/asteroids.json: /templates/0/colour: unknown key");
    EXPECT_EQ(ErrorOf(rocks(R"({"templates":[{"name":"A","look":{"roughness":2}}]})")),
              "data/asteroids.json: /templates/0/look/roughness: must be between 0 and 1");
    EXPECT_EQ(ErrorOf(rocks(R"({"templates":[]})")), "data/asteroids.json: /templates: needs at least one template");
    EXPECT_EQ(ErrorOf([] {
                  // The pair [2,1] breaks the order because its minimum is above its maximum,
                  // although neither number is negative.
                  EffectDefinition::ReadAll(
                      nlohmann::json::parse(R"({"effects":[{"key":"a","colour":"#ffffff","speed":[2,1]}]})"),
                      "data/effects.json");
              }),
              "data/effects.json: /effects/0/speed: expected [min, max] with 0 <= min <= max");
    EXPECT_EQ(ErrorOf([] {
                  DebrisTemplate::ReadAll(nlohmann::json::parse(R"({"debris":[{"name":"a","fragments":0}]})"),
                                          "data/debris.json");
              }),
              "data/debris.json: /debris/0/fragments: must be at least 1");
}

}  // namespace
}  // namespace drift
