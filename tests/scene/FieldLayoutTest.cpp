#include <gtest/gtest.h>

#include <string>

#include "field/GameManager.h"
#include "field/MiningStation.h"
#include "platform/content/ContentReader.h"
#include "scene/FieldLayout.h"
#include "scene/PlayerDriver.h"
#include "scene/SceneContent.h"

namespace drift::test {
namespace {

FieldLayout Read(const std::string& json) { return FieldLayout::Read(nlohmann::json::parse(json), "field.json"); }

std::string ErrorOf(const std::string& json) {
    try {
        Read(json);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

// The station's tap values are research's level-0 magnitudes, not layout: field.json no longer takes them.
TEST(FieldLayout, StationTapValuesAreNoLongerLayout) {
    EXPECT_EQ(ErrorOf(R"({"fieldCentre": [0, 0], "station": {"miningSpeed": 0.16}})"),
              "field.json: /station/miningSpeed: unknown key");
}

// A new game runs on the level-0 magnitudes: tap speed 2, tap efficiency 15, holds of 50 t, cargo speed 1.
TEST(FieldLayout, NewGameRunsOnTheLevelZeroResearchValues) {
    PlayerDriver p;
    EXPECT_DOUBLE_EQ(MiningStation::Instance()->miningSpeed, 2);
    EXPECT_DOUBLE_EQ(MiningStation::Instance()->maxEfficiency, 15);
    EXPECT_DOUBLE_EQ(GameManager::Instance()->cargoCapacity, 50);
    EXPECT_DOUBLE_EQ(GameManager::Instance()->cargoSpeed, 1);
}

}  // namespace
}  // namespace drift::test
