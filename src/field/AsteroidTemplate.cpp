/*
 * Turns JSON into checked rock templates. LoadFile parses a file and hands it to ReadAll, which
 * walks the "templates" array and calls Read for each entry; Read in turn passes a nested "look"
 * object to ReadLook. Each reader starts from a default-constructed struct and offers the current
 * field value as the fallback, so the defaults live in the header alone. Range checks run on the
 * final value, whether it was read or defaulted.
 */
#include "field/AsteroidTemplate.h"

#include "platform/content/ContentReader.h"

namespace drift {

namespace {
AsteroidTemplate::Look ReadLook(const ContentReader& r) {
    AsteroidTemplate::Look look;
    look.baseColour = r.Colour("baseColour", look.baseColour);
    look.lumps = r.Int("lumps", look.lumps);
    look.craters = r.Int("craters", look.craters);
    look.roughness = r.Float("roughness", look.roughness);
    // Three lumps is the smallest count accepted for the outline, whereas zero craters is valid
    // and leaves the rock plain.
    if (look.lumps < 3) r.Fail("lumps", "must be at least 3");
    if (look.craters < 0) r.Fail("craters", "must not be negative");
    if (look.roughness < 0 || look.roughness > 1) r.Fail("roughness", "must be between 0 and 1");
    r.Done();
    return look;
}

// Reads a float that may be zero but not negative. The key is passed on to Fail so that the error
// names the offending entry.
float Distance(const ContentReader& r, const std::string& key, float def) {
    float v = r.Float(key, def);
    if (v < 0) r.Fail(key, "must not be negative");
    return v;
}
}  // namespace

AsteroidTemplate AsteroidTemplate::Read(const ContentReader& r) {
    AsteroidTemplate t;
    // The name has no fallback, unlike the keys after it.
    t.name = r.Text("name");
    t.rockID = r.Text("rockID", t.rockID);
    t.spriteKey = r.Text("sprite", t.spriteKey);
    t.spriteIndex = r.Int("spriteIndex", t.spriteIndex);
    t.debrisIndex = r.Int("debrisIndex", t.debrisIndex);
    t.minMiningDist = Distance(r, "minMiningDist", t.minMiningDist);
    t.maxMiningDist = Distance(r, "maxMiningDist", t.maxMiningDist);
    t.minLaserDist = Distance(r, "minLaserDist", t.minLaserDist);
    t.maxLaserDist = Distance(r, "maxLaserDist", t.maxLaserDist);
    // This is an angle in degrees, not a distance, but it needs the same check against negative
    // values.
    t.rotationalRandom = Distance(r, "rotationalRandom", t.rotationalRandom);
    // Without a "look" object the template keeps the default Look as a whole; with one, keys left
    // out still fall back one by one.
    if (r.Has("look")) t.look = ReadLook(r.Object("look"));
    if (t.rockID.empty()) r.Fail("rockID", "must not be empty");
    if (t.spriteIndex < 0) r.Fail("spriteIndex", "must not be negative");
    if (t.debrisIndex < 0) r.Fail("debrisIndex", "must not be negative");
    r.Done();
    return t;
}

std::vector<AsteroidTemplate> AsteroidTemplate::ReadAll(const nlohmann::json& j, const std::string& file) {
    ContentReader root = ContentReader::Root(j, file);
    std::vector<AsteroidTemplate> out;
    for (const ContentReader& t : root.Array("templates")) out.push_back(Read(t));
    // An empty array passes the loop without any error, so it has to be rejected here.
    if (out.empty()) root.Fail("templates", "needs at least one template");
    root.Done();
    return out;
}

std::vector<AsteroidTemplate> AsteroidTemplate::LoadFile(const std::string& path) {
    return ReadAll(ContentReader::LoadFile(path), path);
}

}  // namespace drift
