/*
 * Loads particle effect definitions from JSON, with LoadFile feeding ReadAll and ReadAll calling
 * Read for each entry of "effects". Speed and lifetime go through ReadRange, which checks a pair
 * before storing it; Read then adds the limits that apply to single fields. An empty "effects"
 * array is accepted and gives an empty list.
 */
#include "field/EffectDefinition.h"

#include "platform/content/ContentReader.h"

namespace drift {

namespace {
// A [min, max] pair with 0 <= min <= max.
void ReadRange(const ContentReader& r, const std::string& key, float& lo, float& hi) {
    // An absent key leaves both bounds at the caller's defaults.
    if (!r.Has(key)) return;
    std::array<float, 2> v = r.Floats<2>(key);
    // Equal bounds are allowed and give a fixed value: [1, 1] passes, while [0.5, 0.2] fails.
    if (v[0] < 0 || v[1] < v[0]) r.Fail(key, "expected [min, max] with 0 <= min <= max");
    lo = v[0];
    hi = v[1];
}
}  // namespace

EffectDefinition EffectDefinition::Read(const ContentReader& r) {
    EffectDefinition d;
    d.effectID = r.Text("key");
    d.colour = r.Colour("colour");
    ReadRange(r, "speed", d.minSpeed, d.maxSpeed);
    ReadRange(r, "lifetime", d.minLifetime, d.maxLifetime);
    d.size = r.Float("size", d.size);
    d.maxParticles = r.Int("maxParticles", d.maxParticles);
    if (d.effectID.empty()) r.Fail("key", "must not be empty");
    // ReadRange lets a minimum of 0 through, which suits speed but not lifetime, so [0, 1] fails
    // here. Checking the minimum is enough, as the maximum is never below it.
    if (d.minLifetime <= 0) r.Fail("lifetime", "must be above 0");
    if (d.size <= 0) r.Fail("size", "must be above 0");
    if (d.maxParticles < 1) r.Fail("maxParticles", "must be at least 1");
    r.Done();
    return d;
}

std::vector<EffectDefinition> EffectDefinition::ReadAll(const nlohmann::json& j, const std::string& file) {
    ContentReader root = ContentReader::Root(j, file);
    std::vector<EffectDefinition> out;
    for (const ContentReader& e : root.Array("effects")) out.push_back(Read(e));
    root.Done();
    return out;
}

std::vector<EffectDefinition> EffectDefinition::LoadFile(const std::string& path) {
    return ReadAll(ContentReader::LoadFile(path), path);
}

}  // namespace drift
