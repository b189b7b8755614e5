#pragma once
// Lifetime statistics by identifier, saved as "stat_" + identifier. Only identifiers listed in `ids`
// (scene data) are kept, and only once the save has loaded (Load or LoadDefault): before that, and
// for any other identifier, changes are ignored and reads give 0. From its creation it follows the
// ledger: "goldEarned" is the gold ever earned, "goldSpent" grows by every payment. The other
// counters are changed by the features that count them (the table in records/README.md).
#include <map>
#include <string>
#include <vector>

#include "core/ISaveLoad.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace drift {

class StatTracker : public Component, public ISaveLoad {
public:
    static StatTracker* Instance();
    // Adds to the active scene's statistic when there is a tracker; nothing otherwise.
    static void Increment(const std::string& id, double by);

    // Scene data: the statistics the game keeps, in order. Repeats after the first are ignored.
    std::vector<std::string> ids;

    void IncrementStat(const std::string& id, double by);
    void SetStat(const std::string& id, double to);
    double GetStat(const std::string& id) const;
    bool HasStat(const std::string& id) const { return statData.count(id) > 0; }

    std::map<std::string, double> statData;

    static std::string Tag(const std::string& id) { return "stat_" + id; }
    // Save participant: one double per identifier of `ids`. A saved value that is not a number (NaN,
    // or text) is reported and read as 0; the other statistics load as saved.
    void Save(SaveDictionary& saveData) override;
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override;

    std::string TypeName() const override { return "StatTracker"; }

protected:
    void Awake() override;

private:
    ScopedSubscription<double, double> goldEarned_;
    ScopedSubscription<double> goldSpent_;
};

}  // namespace drift
