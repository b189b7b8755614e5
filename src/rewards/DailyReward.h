#pragma once
// The daily reward calendar: one day claimable per local calendar date, in order. Coming back the
// next date or the one after continues the streak; two or more dates without a claim start the
// calendar again at day 1, and so does a new date after the last day. Which day is claimable is
// worked out at load only (a game left open over midnight changes nothing until the next start). A
// date earlier than the last claim (the clock set back) leaves the claimed day as today's day, so
// nothing is claimable until the date passes the claim date. What a day pays is its OnClaimAction.
// Save participant: "lastClaim" (int, the last claimed day, -1 none) and "claimTime" (the saved
// date-time text of the claim's local date).
#include <cstdint>
#include <string>
#include <vector>

#include "core/ISaveLoad.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/services/DateTime.h"
#include "rewards/DailyRewardItem.h"

namespace drift {

class Button;
class DailyRewardTile;
class GameObject;
class IScreen;
class Image;
class Text;

class DailyReward : public Component, public ISaveLoad {
public:
    static constexpr const char* kLastClaimTag = "lastClaim";
    static constexpr const char* kClaimTimeTag = "claimTime";
    static constexpr const char* kDayFormat = "DAY {0}";
    static constexpr double kBadgeGoldEver = 10000;
    static constexpr float kBadgeSeconds = 60;

    static DailyReward* Instance();

    // Scene data.
    std::vector<DailyRewardItem> allRewards;
    // State.
    int32_t currentDay = 0;
    int32_t lastClaimedDay = -1;
    DateTime lastClaimed;
    int32_t currentIndex = 0;
    bool initialised = false;
    // Window parts; any may be missing.
    IScreen* screen = nullptr;
    GameObject* gridParent = nullptr;
    Prefab tileTemplate;  // one day's tile, with its DailyRewardTile
    std::vector<DailyRewardTile*> allTiles;
    Text* dayText = nullptr;
    Button* claimButton = nullptr;
    GameObject* notificationSymbol = nullptr;
    // Popup parts.
    IScreen* popup = nullptr;
    GameObject* popupClaim = nullptr;
    Text* popupDayText = nullptr;
    Text* popupTitle = nullptr;
    Text* popupDesc = nullptr;
    Image* popupImage = nullptr;

    int DayCount() const { return int(allRewards.size()); }
    static std::string DayText(int index);

    void OpenMenu();
    void Close();
    // Shows day index (0-based) in the popup; an index the calendar does not hold does nothing.
    void OpenPopup(int index);
    void ClaimToday() { OpenPopup(currentDay); }
    // Claims the popup's day; closes the popup when the claim succeeds.
    void ClaimSelected();
    void ClosePopup();
    // Pays day index when it is today's day and the one after the last claimed; false otherwise
    // (nothing changes).
    bool Claim(int index);
    // Whole days from `from` to today's local date, cut towards zero.
    int32_t DaysPassed(DateTime from) const;
    bool CheckNotification() const { return lastClaimedDay < currentDay; }
    bool Claimable() const { return CheckNotification() && currentDay < DayCount(); }
    void SetNotification();
    void RefreshTiles();
    // Today's day from the last claim and the date (load only).
    void WorkOutToday();
    DateTime Today() const;

    void Save(SaveDictionary& saveData) override;
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override;

    std::string TypeName() const override { return "DailyReward"; }

protected:
    void Awake() override;
    void Start() override;

private:
    Routine BadgeEveryMinute();
    void RefreshClaimButton();
};

}  // namespace drift
