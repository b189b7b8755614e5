/*
 * Keeps a map of named numbers, changed by ledger events and by callers, and copies it to and from
 * the save. Load and LoadDefault create the entries; the change methods only touch entries that
 * exist, which is what makes early or unlisted changes vanish.
 */
#include "records/StatTracker.h"

#include <cmath>

#include "core/CurrencyControllerStatics.h"
#include "platform/engine/Scene.h"

namespace drift {

StatTracker* StatTracker::Instance() { return Scene::Active()->Instance<StatTracker>(); }

void StatTracker::Increment(const std::string& id, double by) {
    if (!Scene::Active()) return;
    if (StatTracker* stats = Instance()) stats->IncrementStat(id, by);
}

void StatTracker::Awake() {
    scene().SetInstance(this);
    CurrencyControllerStatics& ledger = scene().Statics<CurrencyControllerStatics>();
    // The ledger's running total replaces the stored value, so the next event makes good any that
    // came before loading. Spending arrives as single amounts and has to be added up.
    goldEarned_.Bind(ledger.OnGoldEarned, [this](double, double ever) { SetStat("goldEarned", ever); });
    goldSpent_.Bind(ledger.OnGoldSpent, [this](double amount) { IncrementStat("goldSpent", amount); });
}

void StatTracker::IncrementStat(const std::string& id, double by) {
    // Looked up with find because operator[] would insert the identifier, and before loading Save
    // would then write that entry over the saved value.
    auto it = statData.find(id);
    if (it != statData.end()) it->second += by;
}

void StatTracker::SetStat(const std::string& id, double to) {
    auto it = statData.find(id);
    if (it != statData.end()) it->second = to;
}

double StatTracker::GetStat(const std::string& id) const {
    auto it = statData.find(id);
    return it == statData.end() ? 0.0 : it->second;
}

void StatTracker::Save(SaveDictionary& saveData) {
    // Only what was loaded: a tracker that never loaded writes nothing over the saved values.
    for (const std::string& id : ids) {
        auto it = statData.find(id);
        // The Contains test keeps an identifier repeated in ids from being added twice.
        if (it != statData.end() && !saveData.Contains(Tag(id))) saveData.Add(Tag(id), it->second);
    }
}

void StatTracker::Load(SaveDataWrapper loadedData) {
    statData.clear();
    for (const std::string& id : ids) {
        if (statData.count(id)) continue;
        const std::string tag = Tag(id);
        double value = 0;
        if (const SaveValue* saved = loadedData.Find(tag)) {
            if (const double* d = std::get_if<double>(saved)) value = *d;
            else if (const int32_t* i = std::get_if<int32_t>(saved)) value = double(*i);
            else loadedData.ReportDamage(tag, "the statistic is not a number; read as 0");
            // NaN would survive every later addition, so it is replaced here.
            if (std::isnan(value)) {
                loadedData.ReportDamage(tag, "the statistic is NaN; read as 0");
                value = 0;
            }
        }
        statData.emplace(id, value);
    }
}

void StatTracker::LoadDefault() {
    statData.clear();
    for (const std::string& id : ids) statData.emplace(id, 0.0);
}

}  // namespace drift
