/*
 * Builds a sponsor card from content and rejects an art kind outside SponsorReelArt::kKinds, an
 * empty title or an empty list of lines.
 */
#include "rewards/SponsorCard.h"

#include "platform/content/ContentReader.h"
#include "rewards/SponsorReelArt.h"

namespace drift {

SponsorCard SponsorCard::Read(const ContentReader& r) {
    SponsorCard c;
    c.art = r.Text("art");
    if (!SponsorReelArt::IsKind(c.art)) {
        std::string kinds;
        // The separator goes before each kind but the first, giving "scan, mining, ..." in the
        // error.
        for (std::string_view k : SponsorReelArt::kKinds) kinds += (kinds.empty() ? "" : ", ") + std::string(k);
        r.Fail("art", "unknown art \"" + c.art + "\" (known: " + kinds + ")");
    }
    c.accent = r.Colour("accent", c.accent);
    c.title = r.Text("title");
    c.tagline = r.Text("tagline");
    c.lines = r.Texts("lines");
    if (c.title.empty()) r.Fail("title", "must not be empty");
    if (c.lines.empty()) r.Fail("lines", "needs at least one line");
    r.Done();
    return c;
}

}  // namespace drift
