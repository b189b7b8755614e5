/*
 * Reads the boosts' JSON file into a BoostContent and rejects values the boosts could not run
 * with, so the managers can use timing, route and templates without checking them again.
 */
#include "boosts/BoostContent.h"

#include <cmath>

#include "platform/content/ContentReader.h"

namespace drift {

BoostContent BoostContent::LoadFile(const std::string& path) {
    const nlohmann::json file = ContentReader::LoadFile(path);  // the readers point into it
    ContentReader root = ContentReader::Root(file, path);
    BoostContent c;

    ContentReader ufo = root.Object("ufo");
    c.minDelay = ufo.Float("minDelay", c.minDelay);
    c.maxDelay = ufo.Float("maxDelay", c.maxDelay);
    c.travelSpeed = ufo.Float("travelSpeed", c.travelSpeed);
    c.constantDepth = ufo.Float("constantDepth", c.constantDepth);
    // Negated comparisons reject NaN as well as small values.
    if (!(c.minDelay >= 1)) ufo.Fail("minDelay", "must be at least 1 second");
    // Equal delays are allowed and give a fixed interval.
    if (!(c.maxDelay >= c.minDelay)) ufo.Fail("maxDelay", "must not be below minDelay");
    if (!(c.travelSpeed > 0)) ufo.Fail("travelSpeed", "must be more than 0");
    // The depth has no range: zero and negative values pass.
    if (!std::isfinite(c.constantDepth)) ufo.Fail("constantDepth", "must be a finite number");
    ufo.Done();

    for (const ContentReader& t : root.Array("boosts")) c.templates.push_back(BoostTemplate::Read(t));
    // An empty list would leave BoostManager nothing to draw.
    if (c.templates.empty()) root.Fail("boosts", "needs at least one boost");

    ContentReader texts = root.Object("texts");
    c.texts.sighted = texts.Text("sighted");
    c.texts.bonusOffer = texts.Text("bonusOffer");
    c.texts.ready = texts.Text("ready");
    texts.Done();
    root.Done();
    return c;
}

}  // namespace drift
