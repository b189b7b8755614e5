/*
 * Works out from the last claimed day and its date which calendar day can be claimed, and shows it
 * in a window, a popup and a badge. Load and LoadDefault set those two values and then call
 * WorkOutToday, which fixes currentDay; tiles, buttons and badge follow from currentDay and
 * lastClaimedDay. OpenPopup stores the chosen index, ClaimSelected passes it to Claim, and Claim
 * raises lastClaimedDay to currentDay.
 */
#include "rewards/DailyReward.h"

#include <cmath>

#include "core/CurrencyController.h"
#include "core/IScreen.h"
#include "core/SavedTime.h"
#include "core/Sounds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/DailyRewardTile.h"
#include "rewards/SavedDateTag.h"

namespace drift {

namespace {
void Set(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

DailyReward* DailyReward::Instance() { return Scene::Active()->Instance<DailyReward>(); }

void DailyReward::Awake() { scene().SetInstance(this); }

void DailyReward::Start() {
    SetNotification();
    StartRoutine(BadgeEveryMinute());
}

// Waits first because Start has just set the badge. The repeat is needed since the badge also
// depends on the total gold earned, which can pass its limit without a call into this class.
Routine DailyReward::BadgeEveryMinute() {
    for (;;) {
        co_await WaitSeconds{kBadgeSeconds};
        SetNotification();
    }
}

std::string DailyReward::DayText(int index) {
    std::string text = kDayFormat;
    text.replace(text.find("{0}"), 3, std::to_string(index + 1));
    return text;
}

DateTime DailyReward::Today() const { return services().localClock->Today(); }

int32_t DailyReward::DaysPassed(DateTime from) const {
    // A gap of 47 hours counts as 1 day, and a date 36 hours ahead as -1.
    return int32_t(std::trunc(Today().SecondsSince(from) / 86400.0));
}

void DailyReward::WorkOutToday() {
    const int32_t days = DaysPassed(lastClaimed);
    if (days <= 0) {
        // With day 3 claimed, currentDay stays 3 and 3 < 3 leaves nothing to claim. With -1 the
        // maximum gives 0, and -1 < 0 makes the first day claimable.
        currentDay = std::max(lastClaimedDay, 0);
    } else if (days <= 2) {
        // In a calendar of 7 days a last claim of 6 wraps to -1, so currentDay becomes 0. A saved
        // index beyond the end of the calendar wraps too.
        if (lastClaimedDay >= DayCount() - 1) lastClaimedDay = -1;
        currentDay = lastClaimedDay + 1;
    } else {
        currentDay = 0;
        // Reset together with currentDay: left at 4, it would make Claim refuse day 0 and the
        // tiles show it as claimed.
        lastClaimedDay = -1;
    }
    RefreshClaimButton();
    Set(dayText, DayText(currentDay));
}

void DailyReward::RefreshClaimButton() {
    if (claimButton) claimButton->interactable = lastClaimedDay < currentDay;
}

void DailyReward::OpenMenu() {
    if (screen) screen->Open();
    if (initialised) {
        RefreshTiles();
        return;
    }
    if (tileTemplate && gridParent) {
        // Built on the first opening only. Entry i of allTiles is day i, which RefreshTiles relies
        // on.
        for (int i = 0; i < DayCount(); ++i) {
            GameObject* made = scene().Instantiate(tileTemplate, gridParent);
            DailyRewardTile* tile = made ? made->GetComponentInChildren<DailyRewardTile>(true) : nullptr;
            if (!tile) {
                log().Error("DailyReward: the tile template has no DailyRewardTile");
                break;
            }
            made->SetName("Day" + std::to_string(i));
            allTiles.push_back(tile);
        }
    }
    initialised = true;
    RefreshTiles();
}

void DailyReward::Close() {
    Sounds::Play(scene(), "Click", 1.0f);
    if (screen) screen->Close();
}

void DailyReward::OpenPopup(int index) {
    if (index < 0 || index >= DayCount()) return;
    if (popup) popup->Open();
    currentIndex = index;
    const DailyRewardItem& day = allRewards[size_t(index)];
    Set(popupDayText, DayText(index));
    // Both tests are needed: after today's claim the index still equals currentDay, but
    // lastClaimedDay + 1 has moved past it.
    if (popupClaim) popupClaim->SetActive(index == currentDay && index == lastClaimedDay + 1);
    Set(popupTitle, day.Title());
    Set(popupDesc, day.Description());
    if (popupImage) popupImage->SetSprite(day.sprite);
}

void DailyReward::ClaimSelected() {
    if (Claim(currentIndex) && popup) popup->Close();
}

void DailyReward::ClosePopup() {
    if (popup) popup->Close();
}

bool DailyReward::Claim(int index) {
    // With lastClaimedDay 2 and currentDay 3 only index 3 passes. Once it is claimed the first
    // test wants 4 and the second still 3, so no index passes until WorkOutToday runs again.
    if (index != lastClaimedDay + 1 || index != currentDay) return false;
    if (index < 0 || index >= DayCount()) return false;
    // The day is marked before it pays, so a grant that comes back here cannot pay it twice.
    lastClaimedDay = index;
    lastClaimed = Today();
    if (popupClaim) popupClaim->SetActive(false);
    const DailyRewardItem& day = allRewards[size_t(index)];
    if (day.OnClaimAction) day.OnClaimAction();
    RefreshTiles();
    SetNotification();
    return true;
}

void DailyReward::RefreshTiles() {
    // Stops at the shorter list, as OpenMenu may have ended early with fewer tiles than days.
    for (size_t i = 0; i < allTiles.size() && i < allRewards.size(); ++i) {
        const int at = int(i);
        const DailyRewardItem& day = allRewards[i];
        allTiles[i]->Initialise(day.sprite, day.Title(), at == currentDay, lastClaimedDay >= at, at, this);
    }
    RefreshClaimButton();
}

void DailyReward::SetNotification() {
    if (!notificationSymbol) return;
    const CurrencyController* ledger = CurrencyController::Instance();
    const double ever = ledger ? ledger->TotalGoldEver() : 0;
    notificationSymbol->SetActive(ever > kBadgeGoldEver && CheckNotification());
}

void DailyReward::Save(SaveDictionary& saveData) {
    saveData.Add(kLastClaimTag, lastClaimedDay);
    saveData.Add(kClaimTimeTag, SavedTime::Format(lastClaimed));
}

void DailyReward::Load(SaveDataWrapper loadedData) {
    lastClaimedDay = loadedData.LoadData<int32_t>(kLastClaimTag, -1);
    if (lastClaimedDay < -1) {
        loadedData.ReportDamage(kLastClaimTag, "the last claimed day " + std::to_string(lastClaimedDay) +
                                                   " is below -1; read as -1 (no day claimed)");
        lastClaimedDay = -1;
    }
    // An unreadable date reads as today: the claimed day stays claimed and the next one comes
    // tomorrow, so it never pays a day twice.
    lastClaimed = SavedDateTag::Read(loadedData, kClaimTimeTag, Today(), "today").Date();
    // Must follow both reads, since it uses the claimed day and its date, and may reset the day.
    WorkOutToday();
    SetNotification();
}

void DailyReward::LoadDefault() {
    lastClaimedDay = -1;
    lastClaimed = Today();
    WorkOutToday();
    SetNotification();
}

}  // namespace drift
