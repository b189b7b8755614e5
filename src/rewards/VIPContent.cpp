/*
 * Reads the VIP categories out of JSON into templates and rejects a bad table before the game can
 * use it. LoadFile parses the file and hands its root to Read, which fills one template per entry
 * of "categories", runs the table checks and appends it in file order. A failed check throws, so a
 * caller never gets a half-read result.
 */
#include "rewards/VIPContent.h"

#include <cmath>

#include "platform/content/ContentReader.h"

namespace drift {

namespace {
constexpr VIPCategory kCategories[] = {VIPCategory::OfflineEarnings, VIPCategory::BoostTime, VIPCategory::Diamonds,
                                       VIPCategory::Debris};

// The isfinite test is needed beside the sign test, since a NaN compares false with < 0 and would
// pass that one.
void CheckTable(const ContentReader& r, const std::string& key, const std::vector<double>& table) {
    for (size_t i = 0; i < table.size(); ++i)
        if (!std::isfinite(table[i]) || table[i] < 0)
            r.Fail(key, "entry " + std::to_string(i) + " must be a finite number not below 0");
}
}  // namespace

const char* VIPContent::CategoryName(VIPCategory category) {
    switch (category) {
        case VIPCategory::OfflineEarnings: return "OfflineEarnings";
        case VIPCategory::BoostTime: return "BoostTime";
        case VIPCategory::Diamonds: return "Diamonds";
        case VIPCategory::Debris: return "Debris";
    }
    return "?";
}

VIPContent VIPContent::LoadFile(const std::string& path) {
    const nlohmann::json file = ContentReader::LoadFile(path);  // the readers point into it
    return Read(ContentReader::Root(file, path));
}

VIPContent VIPContent::Read(const ContentReader& root) {
    VIPContent c;
    for (const ContentReader& r : root.Array("categories")) {
        VIPCategoryTemplate t;
        const std::string name = r.Text("category");
        bool known = false;
        for (VIPCategory k : kCategories)
            if (name == CategoryName(k)) {
                t.category = k;
                known = true;
            }
        if (!known) r.Fail("category", "unknown category \"" + name + "\" (known: OfflineEarnings, BoostTime, Diamonds, Debris)");
        // Compares with the entries already appended, so the second of a pair is the one reported.
        for (const VIPCategoryTemplate& other : c.categories)
            if (other.category == t.category) r.Fail("category", "\"" + name + "\" is given twice");
        t.name = r.Text("name");
        t.format = r.Text("format");
        t.nextLevelFormat = r.Text("nextLevelFormat");
        t.values = r.Numbers("values");
        t.costs = r.Numbers("costs");
        if (t.values.size() < 2) r.Fail("values", "needs at least two levels");
        // Ten values make levels 0 to 9 and need nine costs. More costs than that are accepted,
        // since GetCost reads none at the highest level.
        if (t.costs.size() + 1 < t.values.size())
            r.Fail("costs", "needs a cost for each of the " + std::to_string(t.values.size() - 1) + " levels below the highest, got " +
                                std::to_string(t.costs.size()));
        CheckTable(r, "values", t.values);
        CheckTable(r, "costs", t.costs);
        r.Done();
        c.categories.push_back(std::move(t));
    }
    root.Done();
    return c;
}

}  // namespace drift
