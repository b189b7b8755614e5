#include "records/StatTracker.h"

#include "core/CurrencyControllerStatics.h"
#include "platform/engine/Scene.h"

namespace drift {

StatTracker* StatTracker::Instance() { return Scene::Active()->Instance<StatTracker>(); }

void StatTracker::Awake() {
    scene().SetInstance(this);
    for (const std::string& id : ids) statData.emplace(id, 0.0);
    CurrencyControllerStatics& ledger = scene().Statics<CurrencyControllerStatics>();
    goldEarned_.Bind(ledger.OnGoldEarned, [this](double, double ever) { SetStat("goldEarned", ever); });
    goldSpent_.Bind(ledger.OnGoldSpent, [this](double amount) { IncrementStat("goldSpent", amount); });
}

void StatTracker::IncrementStat(const std::string& id, double by) {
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

}  // namespace drift
