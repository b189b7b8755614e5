#pragma once
// Lifetime statistics by identifier. Only identifiers listed in `ids` (scene data) are kept; others
// read as 0 and ignore changes. From its creation it follows the ledger: "goldEarned" is the gold
// ever earned, "goldSpent" grows by every payment.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace drift {

class StatTracker : public Component {
public:
    static StatTracker* Instance();

    // Scene data: the statistics the game keeps, in order. Repeats after the first are ignored.
    std::vector<std::string> ids;

    void IncrementStat(const std::string& id, double by);
    void SetStat(const std::string& id, double to);
    double GetStat(const std::string& id) const;
    bool HasStat(const std::string& id) const { return statData.count(id) > 0; }

    std::map<std::string, double> statData;

protected:
    void Awake() override;

private:
    ScopedSubscription<double, double> goldEarned_;
    ScopedSubscription<double> goldSpent_;
};

}  // namespace drift
