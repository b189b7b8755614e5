/*
 * Runs the achievement controller in a small scene with a currency ledger, a statistics tracker
 * and real row widgets. Each test moves a statistic or writes a claimed tier, then reads the row's
 * texts, stars and button, the diamonds paid and the sounds played. Build comes first in a test,
 * because it fills the pointers that Row, Gems and Sounds work through. Where a test writes
 * currentTier by hand and then reads the row, it calls Setup in between to redraw it.
 */
#include <gtest/gtest.h>

#include "core/CurrencyController.h"
#include "core/IScreen.h"
#include "core/SaveDictionary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "records/AchievementController.h"
#include "records/AchievementSlot.h"
#include "records/AchievementSlotPrefab.h"
#include "records/StatTracker.h"
#include "support/GameSounds.h"

namespace drift {
namespace {

// Stands in for the real screen with a plain flag, so a test can see that OpenScreen reached it
// without building any interface.
struct FakeScreen : IScreen {
    bool open = false;
    void Open() override { open = true; }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
};

Achievement Gold(const std::string& id = "prospector") {
    Achievement a;
    a.id = id;
    a.format = "EARN {0} GOLD";
    a.statID = "goldEarned";
    // Requirements and rewards are both indexed by the number of tiers already claimed: at
    // currentTier 1 the row asks for 100 and pays 10, and at 3 nothing is left to claim.
    a.tierRequirements = {10, 100, 1000};
    a.tierRewards = {5, 10, 20};
    return a;
}

Achievement Taps() {
    Achievement a;
    a.id = "tapper";
    a.format = "TAP {0} TIMES";
    a.statID = "taps";
    // The lowest requirement is 1, so with no taps counted this achievement is not ready and does
    // not disturb the checks of GetAchievementReady.
    a.tierRequirements = {1, 2, 3, 4, 5};
    a.tierRewards = {1, 2, 3, 4, 5};
    return a;
}

struct AchievementFixture : ::testing::Test {
    Scene scene;
    CurrencyController* ledger = nullptr;
    StatTracker* stats = nullptr;
    AchievementController* controller = nullptr;
    FakeScreen screen;

    // The default list holds the id "prospector" twice, so three entries have to give two rows.
    // Tests rely on the order too: achievements[0] is the prospector and achievements[1] the
    // tapper.
    void Build(std::vector<Achievement> achievements = {Gold(), Taps(), Gold()}) {
        scene.Build([&] {
            GameObject* m = scene.CreateObject("Managers");
            ledger = m->AddComponent<CurrencyController>();
            // No save is loaded for the ledger here, so its loaded flag is set by hand.
            ledger->wasLoaded = true;
            stats = m->AddComponent<StatTracker>();
            stats->ids = {"goldEarned", "taps"};
            test::UseGameSounds(*m->AddComponent<AudioManager>());
            GameObject* list = scene.CreateObject("List");
            controller = m->AddComponent<AchievementController>();
            controller->achievements = std::move(achievements);
            controller->slotTemplate = AchievementSlotPrefab::Recipe();
            controller->parent = AchievementSlotPrefab::BuildList(scene, list);
            controller->achievementScreen = &screen;
        });
        // The tracker ignores changes until it has loaded, so without this call every SetStat in
        // the tests would be lost.
        stats->LoadDefault();
        // One frame lets the components start before a test reads the rows.
        scene.Step(1 / 60.f);
    }
    AchievementSlot* Row(const std::string& id) { return controller->achievementSlotDictionary.at(id); }
    double Gems() { return ledger->GetCurrency(CurrencyType::Diamonds); }
    std::vector<std::string> Sounds() {
        std::vector<std::string> keys;
        for (const auto& p : scene.services().recordingAudio()->plays) keys.push_back(p.key);
        return keys;
    }
};

TEST_F(AchievementFixture, OneRowPerIdentifierInOrder) {
    Build();
    EXPECT_EQ(controller->achievementSlots.size(), 2u);
    EXPECT_EQ(controller->achievementSlots[0], Row("prospector"));
    EXPECT_EQ(controller->achievementSlots[1], Row("tapper"));
    // As many star places as tiers.
    int places = 0;
    // Only frames that are switched on count, since a row can hold more places than its
    // achievement has tiers.
    for (GameObject* frame : Row("prospector")->starFrames) places += frame->activeSelf() ? 1 : 0;
    EXPECT_EQ(places, 3);
}

TEST_F(AchievementFixture, RowShowsTierClaimPaysAndMovesOn) {
    Build();
    // With one tier claimed the next requirement is 100, so 150 gold makes the row claimable.
    stats->SetStat("goldEarned", 150);
    controller->achievements[0].currentTier = 1;
    controller->Setup();
    AchievementSlot* row = Row("prospector");
    EXPECT_EQ(row->description->text, "EARN 100 GOLD");
    EXPECT_EQ(row->current->text, "150/100");
    EXPECT_EQ(row->reward->text, "10");
    EXPECT_EQ(row->reward->color, row->activeColor);
    EXPECT_TRUE(row->claimButton->interactable);
    // Stars stand for claimed tiers, not reached ones: one claimed tier lights stars[0], and
    // stars[1] waits for the claim below.
    EXPECT_TRUE(row->stars[0]->activeSelf());
    EXPECT_FALSE(row->stars[1]->activeSelf());
    EXPECT_TRUE(controller->GetAchievementReady());

    const double gems = Gems();
    ASSERT_TRUE(row->claimButton->Click());
    EXPECT_EQ(Gems() - gems, 10);
    EXPECT_EQ(controller->GetCurrentLevel("prospector"), 2);
    // The claim moved the row to the 1000 tier, shown as "1k". The same 150 gold now falls short,
    // so the button goes off and the reward changes colour.
    EXPECT_EQ(row->current->text, "150/1k");
    EXPECT_EQ(row->reward->text, "20");
    EXPECT_EQ(row->reward->color, AchievementSlot::kShortColor);
    EXPECT_FALSE(row->claimButton->interactable);
    EXPECT_TRUE(row->stars[1]->activeSelf());
    // Nothing is ready now: 150 is below 1000, and the tapper has 0 of the 1 tap it needs.
    EXPECT_FALSE(controller->GetAchievementReady());
    // The button gives its click first and the successful claim adds the second sound, so the
    // order matters here.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Click", "Milestone"}));
}

TEST_F(AchievementFixture, AtTheMaximumTheRowShowsMaxAndEveryStar) {
    Build();
    stats->SetStat("goldEarned", 150);
    // Three claimed tiers equal the number of requirements. With no next requirement, the row
    // shows the bare statistic instead of a fraction.
    controller->achievements[0].currentTier = 3;
    controller->Setup();
    AchievementSlot* row = Row("prospector");
    EXPECT_EQ(row->current->text, "150");
    EXPECT_EQ(row->reward->text, "MAX");
    EXPECT_FALSE(row->claimButton->interactable);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(row->stars[size_t(i)]->activeSelf());
}

// The console reaches Claim without the row's button: it pays only an earned tier, once.
TEST_F(AchievementFixture, ClaimIsRefusedWithoutPaymentOrSound) {
    Build();
    struct Case {
        const char* what;
        std::string id;
        double gold;
        // Written straight into the achievement, so it can also lie beyond the last tier, as 5
        // does for an achievement with three.
        int tier;
    };
    const Case cases[] = {
        {"unknown id", "nothing", 1e9, 0},
        {"requirement not met", "prospector", 9, 0},
        {"last tier already claimed", "prospector", 1e9, 3},
        {"past the fifth tier", "prospector", 1e9, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stats->SetStat("goldEarned", c.gold);
        controller->achievements[0].currentTier = c.tier;
        // Drops the sounds of earlier cases, so the emptiness check below speaks for this case
        // alone.
        scene.services().recordingAudio()->plays.clear();
        const double gems = Gems();
        EXPECT_FALSE(controller->Claim(c.id));
        EXPECT_EQ(Gems(), gems);
        // A refusal leaves the tier as it was, even an out-of-range 5, which is not pulled back to
        // 3.
        EXPECT_EQ(controller->achievements[0].currentTier, c.tier);
        EXPECT_TRUE(Sounds().empty());
    }
    // Five tiers claimed one by one, then no more.
    stats->SetStat("taps", 100);
    const double gems = Gems();
    // 100 taps meet all five requirements at once, so each call claims exactly one tier and moves
    // to the next. The sixth call finds currentTier at 5 and is refused.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(controller->Claim("tapper"));
    EXPECT_FALSE(controller->Claim("tapper"));
    EXPECT_EQ(Gems() - gems, 1 + 2 + 3 + 4 + 5);
}

TEST_F(AchievementFixture, RowsRefreshEverySecondOnlyWhileTheScreenIsOpen) {
    Build();
    AchievementSlot* row = Row("tapper");
    EXPECT_EQ(row->current->text, "0/1");
    stats->IncrementStat("taps", 3);
    // Longer than one refresh period, so an unchanged text shows that the closed screen held the
    // refresh back.
    scene.Advance(1.5);
    EXPECT_EQ(row->current->text, "0/1") << "closed: no refresh";
    controller->OpenScreen();
    EXPECT_TRUE(screen.open);
    // Opening redraws the rows at once, before any time has passed.
    EXPECT_EQ(row->current->text, "3/1");
    stats->IncrementStat("taps", 4);
    // Just over one second, enough for one periodic refresh to pick up 3 + 4 = 7 taps.
    scene.Advance(1.1);
    EXPECT_EQ(row->current->text, "7/1");
}

TEST_F(AchievementFixture, SavesClaimedTiersAndLoadsThemWithDamageReported) {
    Build();
    stats->SetStat("taps", 10);
    controller->Claim("tapper");
    controller->Claim("tapper");
    SaveDictionary saved;
    controller->Save(saved);
    // One tag per identifier: the list of three achievements has two distinct ids.
    ASSERT_EQ(saved.Size(), 2u);
    SaveData data;
    for (const auto& [tag, value] : saved.Entries()) data.Set(tag, value);
    EXPECT_TRUE(data.HasTag("achtapper"));

    // Clears the tier in memory, so the 2 read back can only have come from the save.
    controller->achievements[1].currentTier = 0;
    controller->Load(SaveDataWrapper(data));
    EXPECT_EQ(controller->GetCurrentLevel("tapper"), 2);
    EXPECT_EQ(controller->GetCurrentLevel("prospector"), 0);

    // Text where a number belongs: this achievement falls back to tier 0, while the tapper beside
    // it still loads its 2.
    data.Set("achprospector", std::string("two"));
    // Only lines logged from here on count as a report of the damaged tag.
    const size_t before = scene.log().Lines().size();
    controller->Load(SaveDataWrapper(data));
    EXPECT_EQ(controller->GetCurrentLevel("prospector"), 0);
    EXPECT_EQ(controller->GetCurrentLevel("tapper"), 2);
    bool reported = false;
    for (size_t i = before; i < scene.log().Lines().size(); ++i)
        reported |= scene.log().Lines()[i].text.find("achprospector") != std::string::npos;
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace drift
