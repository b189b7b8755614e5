#include "rewards/DailyReward.h"

#include <gtest/gtest.h>

#include "core/CurrencyController.h"
#include "core/SavedTime.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"

namespace drift {
namespace {

constexpr int kDays = 7;
const DateTime kToday = DateTime::FromParts(2026, 3, 10, 9, 30, 0);

// A calendar of seven days whose claims are counted per day, over the headless clocks.
struct CalendarRig {
    CalendarRig() {
        scene.SetServices(Services::Headless());
        scene.services().manualLocalClock()->Set(kToday);
        scene.Build([&] {
            ledger = scene.CreateObject("CurrencyController")->AddComponent<CurrencyController>();
            daily = scene.CreateObject("DailyReward")->AddComponent<DailyReward>();
            daily->allRewards.resize(kDays);
            for (int i = 0; i < kDays; ++i) {
                daily->allRewards[size_t(i)].title = "D" + std::to_string(i);
                daily->allRewards[size_t(i)].OnClaimAction = [this, i] { ++paid[size_t(i)]; };
            }
            popupClaim = scene.CreateObject("PopupClaim");
            badge = scene.CreateObject("Badge");
            daily->popupClaim = popupClaim;
            daily->notificationSymbol = badge;
        });
        ledger->LoadDefault();
    }
    ManualClock& local() { return *scene.services().manualLocalClock(); }
    // The game started again on the date `days` after kToday with this save.
    void LoadOn(int days, const SaveData& data) {
        local().Set(kToday.AddDays(days));
        daily->Load(SaveDataWrapper(data, &damage));
    }
    SaveData Saved() {
        SaveDictionary d;
        daily->Save(d);
        SaveData data;
        for (const auto& [tag, value] : d.Entries()) data.Set(tag, value);
        return data;
    }
    int TotalPaid() const {
        int n = 0;
        for (int p : paid) n += p;
        return n;
    }

    Scene scene;
    CurrencyController* ledger = nullptr;
    DailyReward* daily = nullptr;
    GameObject* popupClaim = nullptr;
    GameObject* badge = nullptr;
    std::array<int, kDays> paid{};
    SaveDamageReport damage;
};

SaveData SaveOf(SaveValue lastClaim, SaveValue claimTime) {
    SaveData data;
    data.Set(DailyReward::kLastClaimTag, std::move(lastClaim));
    data.Set(DailyReward::kClaimTimeTag, std::move(claimTime));
    return data;
}

// The streak rule by the dates between the last claim and the start: the next date and the one after
// continue it, three or more start again, the same date or an earlier one (the clock set back) keep
// the claimed day with nothing to claim.
struct StreakCase {
    const char* what;
    int32_t lastClaimed;
    int daysSinceClaim;  // negative: the date is before the claim
    int32_t currentDay;
    int32_t lastClaimedAfter;
    bool claimable;
};

class DailyStreak : public ::testing::TestWithParam<StreakCase> {};

TEST_P(DailyStreak, TodaysDayFollowsTheDatesSinceTheLastClaim) {
    const StreakCase& c = GetParam();
    CalendarRig rig;
    rig.LoadOn(c.daysSinceClaim, SaveOf(c.lastClaimed, SavedTime::Format(kToday.Date())));
    EXPECT_EQ(rig.daily->currentDay, c.currentDay);
    EXPECT_EQ(rig.daily->lastClaimedDay, c.lastClaimedAfter);
    EXPECT_EQ(rig.daily->Claimable(), c.claimable);
    EXPECT_EQ(rig.daily->Claim(rig.daily->currentDay), c.claimable);
    EXPECT_EQ(rig.TotalPaid(), c.claimable ? 1 : 0);
    EXPECT_TRUE(rig.damage.Empty());
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, DailyStreak,
    ::testing::Values(StreakCase{"SameDate", 2, 0, 2, 2, false}, StreakCase{"NextDate", 2, 1, 3, 2, true},
                      StreakCase{"DayAfterNext", 2, 2, 3, 2, true}, StreakCase{"ThreeDatesLater", 2, 3, 0, -1, true},
                      StreakCase{"TenDatesLater", 2, 10, 0, -1, true}, StreakCase{"ClockBackADay", 2, -1, 2, 2, false},
                      StreakCase{"ClockBackAMonth", 2, -30, 2, 2, false},
                      StreakCase{"LastDayYesterday", 6, 1, 0, -1, true}, StreakCase{"LastDayTwoDatesAgo", 6, 2, 0, -1, true},
                      StreakCase{"PastTheShorterCalendar", 9, 1, 0, -1, true},
                      StreakCase{"NoneClaimedToday", -1, 0, 0, -1, true},
                      StreakCase{"NoneClaimedClockBack", -1, -5, 0, -1, true},
                      StreakCase{"NoneClaimedTwoDatesAgo", -1, 2, 0, -1, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(DailyReward, SevenDaysWithAMissedDayAndThenABrokenStreak) {
    CalendarRig rig;
    rig.daily->LoadDefault();
    int date = 0;
    // Claim, then come back `gap` dates later.
    auto claimThenReturn = [&](int gap) {
        ASSERT_TRUE(rig.daily->Claim(rig.daily->currentDay));
        const SaveData save = rig.Saved();
        date += gap;
        rig.LoadOn(date, save);
    };
    claimThenReturn(1);  // day 1
    claimThenReturn(2);  // day 2, one date missed
    EXPECT_EQ(rig.daily->currentDay, 2);
    claimThenReturn(1);  // day 3
    claimThenReturn(3);  // day 4, then the streak breaks
    EXPECT_EQ(rig.daily->currentDay, 0);
    EXPECT_EQ(rig.paid, (std::array<int, kDays>{1, 1, 1, 1, 0, 0, 0}));
    for (int i = 0; i < kDays; ++i) claimThenReturn(1);
    EXPECT_EQ(rig.paid, (std::array<int, kDays>{2, 2, 2, 2, 1, 1, 1}));
    EXPECT_EQ(rig.daily->currentDay, 0);  // after day 7 the calendar starts again
}

TEST(DailyReward, ClaimTapsOnceMoreOrOutOfOrderPayNothing) {
    CalendarRig rig;
    rig.daily->LoadDefault();
    rig.daily->ClaimToday();
    EXPECT_TRUE(rig.popupClaim->activeSelf());
    rig.daily->ClaimSelected();
    rig.daily->ClaimSelected();
    rig.daily->ClaimToday();
    EXPECT_FALSE(rig.popupClaim->activeSelf());  // no popup offers the claimed day again
    rig.daily->ClaimSelected();
    EXPECT_FALSE(rig.daily->Claim(0));
    EXPECT_FALSE(rig.daily->Claim(1));  // tomorrow's day, today
    EXPECT_FALSE(rig.daily->Claim(-1));
    EXPECT_FALSE(rig.daily->Claim(kDays));
    EXPECT_EQ(rig.TotalPaid(), 1);
    // The game left open past midnight: nothing new until the next start.
    rig.local().Set(kToday.AddDays(1));
    EXPECT_FALSE(rig.daily->Claim(1));
    EXPECT_EQ(rig.TotalPaid(), 1);
}

TEST(DailyReward, ClockSetBackAfterAClaimNeverPaysTheDayAgain) {
    CalendarRig rig;
    rig.daily->LoadDefault();
    ASSERT_TRUE(rig.daily->Claim(0));
    const SaveData save = rig.Saved();
    rig.LoadOn(-1, save);
    EXPECT_FALSE(rig.daily->Claimable());
    EXPECT_FALSE(rig.daily->Claim(0));
    EXPECT_FALSE(rig.daily->Claim(1));
    // The claim date stays where it was: the next real date continues the streak.
    EXPECT_EQ(SavedTime::Format(rig.daily->lastClaimed), SavedTime::Format(kToday.Date()));
    rig.LoadOn(1, rig.Saved());
    EXPECT_TRUE(rig.daily->Claim(1));
    EXPECT_EQ(rig.TotalPaid(), 2);
}

TEST(DailyReward, BadSavedValuesAreReportedAndNeverPayADayTwice) {
    {
        CalendarRig rig;  // a date that cannot be read counts as today's
        rig.LoadOn(0, SaveOf(3, std::string("2026:13:45:0:0:0")));
        EXPECT_EQ(rig.damage.Size(), 1u);
        EXPECT_EQ(rig.damage.Entries()[0].tag, "claimTime");
        EXPECT_EQ(rig.daily->lastClaimedDay, 3);
        EXPECT_FALSE(rig.daily->Claimable());
        rig.LoadOn(1, rig.Saved());
        EXPECT_EQ(rig.daily->currentDay, 4);
        EXPECT_TRUE(rig.daily->Claimable());
    }
    {
        CalendarRig rig;  // a date of another kind, and a day below -1
        rig.LoadOn(0, SaveOf(-7, 12.5));
        EXPECT_EQ(rig.damage.Size(), 2u);
        EXPECT_EQ(rig.daily->lastClaimedDay, -1);
        EXPECT_EQ(rig.daily->currentDay, 0);
    }
    {
        CalendarRig rig;  // "lastClaim" as text
        rig.LoadOn(1, SaveOf(std::string("three"), SavedTime::Format(kToday.Date())));
        EXPECT_EQ(rig.damage.Size(), 1u);
        EXPECT_EQ(rig.daily->lastClaimedDay, -1);
        EXPECT_EQ(rig.daily->currentDay, 0);
    }
}

TEST(DailyReward, BadgeShowsAWaitingDayOnlyPastTenThousandGoldAndIsCheckedEveryMinute) {
    CalendarRig rig;
    rig.daily->LoadDefault();
    rig.scene.Step(0, 0);
    rig.ledger->AddCurrency(10000, CurrencyType::Gold, false);
    rig.daily->SetNotification();
    EXPECT_FALSE(rig.badge->activeSelf());  // 10000 is not above 10000
    rig.ledger->AddCurrency(1, CurrencyType::Gold, false);
    for (int i = 0; i < 59 * 60; ++i) rig.scene.Step(1.0f / 60);
    EXPECT_FALSE(rig.badge->activeSelf());
    for (int i = 0; i < 61 * 60 && !rig.badge->activeSelf(); ++i) rig.scene.Step(1.0f / 60);
    EXPECT_TRUE(rig.badge->activeSelf());
    ASSERT_TRUE(rig.daily->Claim(0));
    EXPECT_FALSE(rig.badge->activeSelf());
}

}  // namespace
}  // namespace drift
