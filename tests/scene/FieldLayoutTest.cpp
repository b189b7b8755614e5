#include <gtest/gtest.h>

#include <string>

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

// The station's tap values come from the data; without them the station keeps its own defaults.
TEST(FieldLayout, StationTapValuesAreReadWithTheirDefaults) {
    const FieldLayout set = Read(R"({"fieldCentre": [0, 0], "station": {"miningSpeed": 0.16, "maxEfficiency": 8}})");
    EXPECT_DOUBLE_EQ(set.stationMiningSpeed, 0.16);
    EXPECT_DOUBLE_EQ(set.stationMaxEfficiency, 8);
    const FieldLayout unset = Read(R"({"fieldCentre": [0, 0], "station": {"scale": 2}})");
    EXPECT_DOUBLE_EQ(unset.stationMiningSpeed, MiningStation().miningSpeed);
    EXPECT_DOUBLE_EQ(unset.stationMaxEfficiency, MiningStation().maxEfficiency);

    EXPECT_EQ(ErrorOf(R"({"fieldCentre": [0, 0], "station": {"miningSpeed": 0}})"),
              "field.json: /station/miningSpeed: must be positive");
    EXPECT_EQ(ErrorOf(R"({"fieldCentre": [0, 0], "station": {"maxEfficiency": -1}})"),
              "field.json: /station/maxEfficiency: must be positive");
}

TEST(FieldLayout, BuiltStationTapsWithTheShippedValues) {
    const FieldLayout shipped = SceneContent::Load(SceneContent::DefaultDataDir()).field;
    PlayerDriver p;
    EXPECT_DOUBLE_EQ(MiningStation::Instance()->miningSpeed, shipped.stationMiningSpeed);
    EXPECT_DOUBLE_EQ(MiningStation::Instance()->maxEfficiency, shipped.stationMaxEfficiency);
}

}  // namespace
}  // namespace drift::test
