/*
 * Turns the daily reward JSON into calendar days and rejects content that breaks the rules checked
 * here. LoadFile parses the file and hands it to FromJson with its path; FromJson runs ReadDay on
 * each entry, which reads the texts through ReadFormatted and the grants through ReadGrant. Days
 * and grants keep the order of their arrays.
 */
#include "rewards/DailyRewardCatalogue.h"

#include <cmath>

#include "core/Tier.h"
#include "platform/content/ContentReader.h"

namespace drift {

namespace {
DailyRewardGrant ReadGrant(const ContentReader& r) {
    using Kind = DailyRewardGrant::Kind;
    static const std::pair<const char*, Kind> kinds[] = {
        {"gems", Kind::Gems}, {"hoursOfGold", Kind::HoursOfGold}, {"luckyBox", Kind::LuckyBox}};
    // The size test rejects two kinds in one grant. An object with a single unknown key passes it
    // and is caught by known after the loop.
    if (!r.json().is_object() || r.json().size() != 1)
        r.Fail("", "a grant is an object with exactly one of \"gems\", \"hoursOfGold\", \"luckyBox\"");
    DailyRewardGrant g;
    bool known = false;
    for (const auto& [key, kind] : kinds) {
        if (!r.Has(key)) continue;
        known = true;
        g.kind = kind;
        if (kind == Kind::LuckyBox) {
            const int tier = r.Int(key);
            if (tier < 0 || tier >= kTierCount) r.Fail(key, "a box tier is 0 to 4, got " + std::to_string(tier));
            // For a box, amount holds the tier, so 0 is valid here, while the other kinds need an
            // amount above 0.
            g.amount = tier;
        } else {
            g.amount = r.Number(key);
            if (!std::isfinite(g.amount) || g.amount <= 0) r.Fail(key, "must be finite and above 0");
        }
    }
    if (!known) r.Fail("", "a grant is one of \"gems\", \"hoursOfGold\", \"luckyBox\"");
    r.Done();
    return g;
}

void ReadFormatted(const ContentReader& r, const char* key, const char* formatKey, std::string& text, bool& formatted,
                   std::string& value) {
    text = r.Text(key);
    // The presence of the format key makes the text a pattern: "{0} gems" has a place for the
    // value, plain "gems" is rejected. Without the key, value is left untouched and the text is
    // not searched for "{0}".
    formatted = r.Has(formatKey);
    if (!formatted) return;
    value = r.Text(formatKey);
    if (text.find("{0}") == std::string::npos) r.Fail(key, std::string("needs \"{0}\" for ") + formatKey);
}

DailyRewardItem ReadDay(const ContentReader& r) {
    DailyRewardItem d;
    ReadFormatted(r, "title", "titleFormat", d.title, d.formatTitle, d.titleFormat);
    if (d.title.empty()) r.Fail("title", "must not be empty");
    ReadFormatted(r, "description", "descriptionFormat", d.description, d.formatDescription, d.format);
    d.sprite = r.Text("sprite", "");
    for (const ContentReader& g : r.Array("grants")) d.grants.push_back(ReadGrant(g));
    if (d.grants.empty()) r.Fail("grants", "a day grants at least one thing");
    r.Done();
    return d;
}
}  // namespace

DailyRewardCatalogue DailyRewardCatalogue::FromJson(const nlohmann::json& root, const std::string& file) {
    ContentReader r = ContentReader::Root(root, file);
    DailyRewardCatalogue c;
    for (const ContentReader& d : r.Array("days")) c.days.push_back(ReadDay(d));
    if (c.days.empty()) r.Fail("days", "the calendar needs at least one day");
    r.Done();
    return c;
}

DailyRewardCatalogue DailyRewardCatalogue::LoadFile(const std::string& path) {
    return FromJson(ContentReader::LoadFile(path), path);
}

}  // namespace drift
