/*
 * Reads one currency's burst template from a JSON object, starting from the struct's defaults so
 * that optional keys override just what they name. The currency is required; the target stays a
 * path here, and the target pointer is left null.
 */
#include "rewards/BlastTemplate.h"

#include "platform/content/ContentReader.h"

namespace drift {

namespace {
// The position is cast to CurrencyType, so this order must match that enum's numbers and the loop
// bound of 4 must match the list's length.
constexpr const char* kCurrencies[] = {"Gold", "Toxins", "Diamonds", "Vault"};
}

BlastTemplate BlastTemplate::Read(const ContentReader& r) {
    BlastTemplate t;
    const std::string currency = r.Text("currency");
    bool known = false;
    for (int i = 0; i < 4; ++i)
        if (currency == kCurrencies[i]) {
            t.currencyType = CurrencyType(i);
            known = true;
        }
    if (!known) r.Fail("currency", "unknown currency \"" + currency + "\" (Gold, Toxins, Diamonds, Vault)");
    t.targetPath = r.Text("target", "");
    // The reader works with three components, so the default point gets a z of 0 and the z read is
    // dropped.
    const Vec3 point = r.Vector("targetPoint", {t.targetPoint.x, t.targetPoint.y, 0});
    t.targetPoint = point.xy();
    const std::string space = r.Text("space", "Screen");
    if (space == "Screen")
        t.space = BlastSpace::Screen;
    else if (space == "World")
        t.space = BlastSpace::World;
    else
        r.Fail("space", "expected \"Screen\" or \"World\", got \"" + space + "\"");
    t.sprite = r.Text("sprite", t.sprite);
    t.colour = r.Colour("colour", t.colour);
    // Head and tail are replaced as a pair; without the key both defaults stay.
    if (r.Has("trail")) {
        const std::vector<std::string> stops = r.Texts("trail");
        if (stops.size() != 2) r.Fail("trail", "expected two colours (at the picture, at the tail), got " + std::to_string(stops.size()));
        if (!Color::FromHex(stops[0].c_str(), t.trailHead) || !Color::FromHex(stops[1].c_str(), t.trailTail))
            r.Fail("trail", "expected colours as \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    t.pictureSize = r.Float("pictureSize", t.pictureSize);
    // Written as a negated comparison so that NaN fails as well.
    if (!(t.pictureSize > 0)) r.Fail("pictureSize", "must be above 0");
    r.Done();
    return t;
}

}  // namespace drift
