#pragma once
// The achievements (scene data, data/achievements.json) and the rows of their screen. A claim pays
// the tier's gems once the statistic has reached the tier's requirement and moves to the next tier;
// it is refused (false, nothing paid or sounded) for an unknown identifier, a requirement not yet
// met, the last tier already claimed, or past the fifth tier. While the screen is open the rows
// refresh once a second. Save participant: "ach" + id, the claimed tiers (int).
#include <map>
#include <string>
#include <vector>

#include "core/ISaveLoad.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"
#include "records/Achievement.h"

namespace drift {

class AchievementSlot;
class IScreen;

class AchievementController : public Component, public ISaveLoad {
public:
    static AchievementController* Instance();
    static constexpr int kMaxClaimedTier = 4;  // claims stop once five tiers are claimed

    // Scene data: read at creation (the first of a repeated id wins; rows are made once per id).
    std::vector<Achievement> achievements;
    Prefab slotTemplate;                 // a row; its AchievementSlot anywhere in it
    GameObject* parent = nullptr;        // the list's layout parent
    IScreen* achievementScreen = nullptr;

    std::map<std::string, size_t> achievementDictionary;  // id -> index in achievements
    std::vector<AchievementSlot*> achievementSlots;
    std::map<std::string, AchievementSlot*> achievementSlotDictionary;

    void OpenScreen();
    // Refreshes every row from the statistics.
    void Setup();
    void ResetSlots() { Setup(); }
    bool Claim(const std::string& id);
    // The claimed tiers of the achievement; -1 for an unknown id.
    int GetCurrentLevel(const std::string& id) const;
    // Some achievement can be claimed now.
    bool GetAchievementReady() const;
    bool GetClaimable(const std::string& id) const;
    const Achievement* Find(const std::string& id) const;

    static std::string Tag(const std::string& id) { return "ach" + id; }
    void Save(SaveDictionary& saveData) override;
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override {}

    std::string TypeName() const override { return "AchievementController"; }

protected:
    void Awake() override;
    void Start() override;

private:
    Achievement* FindMutable(const std::string& id);
    double StatOf(const Achievement& a) const;
    Routine RefreshWhileOpen();

    ScopedSubscription<> notation_;
};

}  // namespace drift
