/*
 * Reads the burster's settings from JSON over the struct's defaults, checks that the numbers make
 * sense together, and builds the easing curve and the list of templates. LoadFile is the same path
 * starting from a file.
 */
#include "rewards/BurstSettings.h"

#include "platform/content/ContentReader.h"

namespace drift {

BurstSettings BurstSettings::ReadAll(const nlohmann::json& j, const std::string& file) {
    ContentReader r = ContentReader::Root(j, file);
    BurstSettings s;
    s.positionBounds = r.Float("positionBounds", s.positionBounds);
    s.minDist = r.Float("minDist", s.minDist);
    s.maxDist = r.Float("maxDist", s.maxDist);
    s.speed = r.Float("speed", s.speed);
    // These checks are negated so that NaN, which fails every ordered comparison, is refused too.
    if (!(s.positionBounds > 0)) r.Fail("positionBounds", "must be above 0");
    if (!(s.minDist >= 0)) r.Fail("minDist", "must be 0 or more");
    // Compares the values in effect, defaults included: a file with minDist 3 and no maxDist fails
    // against the default 2.5.
    if (!(s.maxDist >= s.minDist)) r.Fail("maxDist", "must be at least minDist");
    if (!(s.speed > 0)) r.Fail("speed", "must be above 0");
    if (r.Has("curve")) {
        std::vector<Keyframe> keys;
        for (const ContentReader& k : r.Array("curve")) {
            Keyframe key;
            key.time = k.Float("time");
            key.value = k.Float("value");
            key.inTangent = k.Float("inTangent", 0);
            key.outTangent = k.Float("outTangent", 0);
            k.Done();
            // Strictly rising, so two keys at the same time are refused as well.
            if (!keys.empty() && !(key.time > keys.back().time)) k.Fail("time", "keys must rise in time");
            keys.push_back(key);
        }
        // A present but empty list is an error; leaving the key out keeps the default curve.
        if (keys.empty()) r.Fail("curve", "needs at least one key");
        s.curve = AnimationCurve(std::move(keys));
    }
    const Vec3 start = r.Vector("defaultStart", {s.defaultStart.x, s.defaultStart.y, 0});
    s.defaultStart = start.xy();
    // Keeps the file's order, which matters because the first template of a currency wins.
    for (const ContentReader& t : r.Array("templates")) s.templates.push_back(BlastTemplate::Read(t));
    r.Done();
    return s;
}

BurstSettings BurstSettings::LoadFile(const std::string& path) { return ReadAll(ContentReader::LoadFile(path), path); }

}  // namespace drift
