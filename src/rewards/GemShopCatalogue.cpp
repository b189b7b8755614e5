/*
 * Turns the shop's JSON into checked offers, in file order. FromJson reads the scroll position,
 * then passes each array entry to ReadOffer, and keeps the ids seen so far to refuse a repeat. The
 * first failed check ends the load, so callers do not get a partly filled catalogue.
 */
#include "rewards/GemShopCatalogue.h"

#include <cmath>
#include <set>

#include "platform/content/ContentReader.h"

namespace drift {

namespace {
// Relies on Fail not returning, since no value follows it.
CurrencyType ReadCurrency(const ContentReader& r, const std::string& key) {
    const std::string name = r.Text(key);
    if (name == "Gold") return CurrencyType::Gold;
    if (name == "Diamonds") return CurrencyType::Diamonds;
    r.Fail(key, "\"" + name + "\" is neither Gold nor Diamonds");
}

EpicUpgrade ReadOffer(const ContentReader& r) {
    EpicUpgrade o;
    o.id = r.Text("id");
    if (o.id.empty()) r.Fail("id", "must not be empty");
    o.name = r.Text("name");
    o.section = r.Text("section");
    // The range check is written negated so that NaN, for which every comparison is false, is
    // refused too. 2.5 fails because its floor is 2.
    o.gemCost = r.Number("gemCost");
    // Shown as a whole gem count and compared with the ledger's whole gems.
    if (!(o.gemCost >= 1) || o.gemCost != std::floor(o.gemCost) || o.gemCost > 1e9)
        r.Fail("gemCost", "must be a whole number of gems from 1 to 1e9");
    o.description = r.Text("description");
    o.formatDescription = r.Bool("formatDescription", false);
    o.format = r.Text("format", "");
    if (o.formatDescription && o.description.find("{0}") == std::string::npos)
        r.Fail("description", "needs \"{0}\" when formatDescription is true");
    o.displayCurrency = r.Bool("displayCurrency", false);
    o.amount = r.Text("amount", "");
    o.currencyType = r.Has("currencyType") ? ReadCurrency(r, "currencyType") : CurrencyType::Gold;
    o.onPurchase = RewardAction::ReadList(r, "onPurchase");
    // Comes after the last read; a new field has to be read above it to count as known.
    r.Done();
    return o;
}
}  // namespace

GemShopCatalogue GemShopCatalogue::FromJson(const nlohmann::json& root, const std::string& file) {
    ContentReader r = ContentReader::Root(root, file);
    GemShopCatalogue c;
    // An absent boxPos keeps the struct's default.
    c.boxPos = r.Float("boxPos", c.boxPos);
    if (!(c.boxPos >= 0 && c.boxPos <= 1)) r.Fail("boxPos", "must be from 0 to 1");
    std::set<std::string> ids;
    for (const ContentReader& o : r.Array("offers")) {
        c.offers.push_back(ReadOffer(o));
        // insert reports false in second when the id is already in the set.
        if (!ids.insert(c.offers.back().id).second)
            o.Fail("id", "\"" + c.offers.back().id + "\" is used by an earlier offer");
    }
    r.Done();
    return c;
}

GemShopCatalogue GemShopCatalogue::LoadFile(const std::string& path) {
    return FromJson(ContentReader::LoadFile(path), path);
}

}  // namespace drift
