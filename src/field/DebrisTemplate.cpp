/*
 * Reads debris kinds from JSON and checks them. LoadFile passes the parsed file to ReadAll, which
 * calls Read for each entry of the "debris" array and keeps the file's order, so a kind's position
 * in the result can serve as its index.
 */
#include "field/DebrisTemplate.h"

#include "platform/content/ContentReader.h"

namespace drift {

DebrisTemplate DebrisTemplate::Read(const ContentReader& r) {
    DebrisTemplate t;
    t.name = r.Text("name");
    // Passing the field itself as the fallback keeps the header's default when the key is absent.
    t.trailID = r.Text("trailID", t.trailID);
    t.burstID = r.Text("burstID", t.burstID);
    t.colour = r.Colour("colour", t.colour);
    t.glintColour = r.Colour("glintColour", t.glintColour);
    t.size = r.Float("size", t.size);
    t.fragments = r.Int("fragments", t.fragments);
    // Zero is refused as well, since the chips need a circle with some extent.
    if (t.size <= 0) r.Fail("size", "must be above 0");
    if (t.fragments < 1) r.Fail("fragments", "must be at least 1");
    r.Done();
    return t;
}

std::vector<DebrisTemplate> DebrisTemplate::ReadAll(const nlohmann::json& j, const std::string& file) {
    ContentReader root = ContentReader::Root(j, file);
    std::vector<DebrisTemplate> out;
    for (const ContentReader& d : root.Array("debris")) out.push_back(Read(d));
    if (out.empty()) root.Fail("debris", "needs at least one kind");
    root.Done();
    return out;
}

std::vector<DebrisTemplate> DebrisTemplate::LoadFile(const std::string& path) {
    return ReadAll(ContentReader::LoadFile(path), path);
}

}  // namespace drift
