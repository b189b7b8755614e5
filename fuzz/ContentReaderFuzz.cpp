// Every content loader over any text: either its catalogue, or a ContentError that names the file
// and the JSON path ("data/ships.json: /ships/3/baseCost: ..."). Each catalogue that loads is also put
// in place of the real one and the cross-file references are checked, which may only fail the same way.
#include <cstdint>
#include <functional>
#include <string_view>
#include <string>

#include "FuzzCheck.h"
#include "core/ColourHelper.h"
#include "platform/content/ContentReader.h"
#include "scene/SceneContent.h"

namespace {

using namespace drift;
using nlohmann::json;

// Content errors read "data/<file>.json: /<path>: <problem>".
bool NamesFileAndPath(std::string_view message) {
    // The search for the second ": " starts at path + 7, the slash itself, so the colon after
    // ".json" does not count as the one that ends the path. In "data/ships.json:
    // /ships/3/baseCost: ..." path is 10 and the search starts at 17, which leaves the colon after
    // baseCost to be found.
    const size_t path = message.find(".json: /");
    return StartsWith(message, "data/") && path != std::string_view::npos &&
           message.find(": ", path + 7) != std::string_view::npos;
}

// Returning normally and throwing a well-formed ContentError both pass. Any other exception is not
// caught here and ends the run.
void ExpectLoadsOrNames(const std::function<void()>& load) {
    try {
        load();
    } catch (const ContentError& e) {
        FuzzCheck(NamesFileAndPath(e.what()), std::string("a content error without file and path: ") + e.what());
    }
}

const SceneContent& RealContent() {
    // Loaded once, on the first call, and shared by later inputs, so callers copy it before
    // changing anything. dataDir is replaced after loading, because NamesFileAndPath accepts only
    // messages that start with "data/".
    static const SceneContent content = [] {
        SceneContent c = SceneContent::Load(SceneContent::DefaultDataDir());
        c.dataDir = "data";
        return c;
    }();
    return content;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    json j;
    try {
        j = ContentReader::Parse(text, "data/fuzz.json");
    } catch (const ContentError& e) {
        // Text that fails to parse has no JSON path to name, so only the file prefix is required.
        FuzzCheck(StartsWith(e.what(), "data/fuzz.json: "), std::string("a parse error without the file: ") + e.what());
        return 0;
    }
    const SceneContent& real = RealContent();
    ExpectLoadsOrNames([&] {
        // Work on a copy, so this input's asteroids do not stay in the shared content for the next
        // one.
        SceneContent c = real;
        c.asteroids = AsteroidTemplate::ReadAll(j, "data/asteroids.json");
        c.CheckReferences();
    });
    ExpectLoadsOrNames([&] { SensorTierTables::Read(j, "data/sensors.json"); });
    ExpectLoadsOrNames([&] { FieldLayout::Read(j, "data/field.json"); });
    ExpectLoadsOrNames([&] { ShipCatalogue::FromJson(j, "data/ships.json"); });
    ExpectLoadsOrNames([&] {
        SceneContent c = real;
        c.effects = EffectDefinition::ReadAll(j, "data/effects.json");
        c.CheckReferences();
    });
    ExpectLoadsOrNames([&] {
        SceneContent c = real;
        c.debris = DebrisTemplate::ReadAll(j, "data/debris.json");
        c.CheckReferences();
    });
    ExpectLoadsOrNames([&] { SoundCatalogue::Read(j, "data/sounds.json"); });
    ExpectLoadsOrNames([&] { AugmentCatalogue::FromJson(j, "data/augments.json"); });
    ExpectLoadsOrNames([&] { LuckyBoxCatalogue::FromJson(j, "data/luckyboxes.json"); });
    ExpectLoadsOrNames([&] { GemShopCatalogue::FromJson(j, "data/gemshop.json"); });
    ExpectLoadsOrNames([&] { CheatCodeCatalogue::FromJson(j, "data/codes.json"); });
    ExpectLoadsOrNames([&] { BurstSettings::ReadAll(j, "data/bursts.json"); });
    ExpectLoadsOrNames([&] {
        // A new helper for each input, so no colours carry over between runs.
        ColourHelper colours;
        colours.LoadColours(j, "data/tierColours.json");
    });
    return 0;
}
