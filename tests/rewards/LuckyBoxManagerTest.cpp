/*
 * Drives a box manager inside a small hand-built scene, from the weighted draw through the screen
 * sequence to saving. Showing a box draws its augments and credits them to the stock; a tap then
 * starts the reveal, and the done button brings up the next queued box or hides the view. The
 * tests step time in small frames and read the stock total, the queue and the active flags of the
 * tiles to see where that sequence stands. The last test leaves the scene aside and feeds box
 * layouts to the catalogue as JSON text.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/SaveDataWrapper.h"
#include "platform/content/ContentReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "records/StatTracker.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/AugmentManager.h"
#include "rewards/LuckyBoxCatalogue.h"
#include "rewards/LuckyBoxManager.h"
#include "rewards/RewardDisplay.h"

namespace drift {
namespace {

// The sprite name carries the tier's number, so a common box gets "box0", which the GetSprite
// check relies on.
LuckyBoxTemplate Box(Tier tier, std::vector<int32_t> format, std::vector<float> weights) {
    return {tier, "box" + std::to_string(int(tier)), std::move(format), std::move(weights)};
}

// The stock, the statistics, analytics and a box manager with two rows of four tiles and a box per
// tier: rare boxes hold rare augments only.
struct BoxFixture {
    Scene scene;
    AugmentManager* stock = nullptr;
    LuckyBoxManager* boxes = nullptr;
    StatTracker* stats = nullptr;
    GameObject* view = nullptr;
    int blockCloseCalls = 0;
    // The last value passed to setBlockClose, so it tells whether closing is blocked at that
    // moment.
    bool blockClose = false;

    explicit BoxFixture(uint64_t seed = 1) {
        // Seeded before anything is built or drawn, so a given seed yields the same augments on
        // every run.
        scene.random().Seed(seed);
        scene.Build([&] {
            scene.CreateObject("Analytics")->AddComponent<AnalyticsManager>();
            stats = scene.CreateObject("Stats")->AddComponent<StatTracker>();
            stats->ids = {"luckyBoxes"};
            stock = scene.CreateObject("Augments")->AddComponent<AugmentManager>();
            boxes = scene.CreateObject("Boxes")->AddComponent<LuckyBoxManager>();
            // The sum of a layout is the number of augments its box credits: 3, 4, 5, 6 and 8 from
            // common to legendary. The stock totals expected in the tests are built from these
            // numbers.
            boxes->boxTemplates = {Box(Tier::Common, {3}, {1, 1, 0, 0, 0}), Box(Tier::Uncommon, {4}, {1, 0, 0, 0, 0}),
                                   Box(Tier::Rare, {3, 2}, {0, 0, 1, 0, 0}), Box(Tier::Epic, {4, 2}, {0, 0, 0, 1, 0}),
                                   Box(Tier::Legendary, {4, 4}, {0, 0, 0, 0, 0})};
            view = scene.CreateObject("View");
            boxes->menuObject = view;
            boxes->rowsDisplay = view->CreateChild("Rows");
            boxes->tapToOpen = view->CreateChild("Tap");
            boxes->doneButton = view->CreateChild("Done");
            // No layout above fills more than two rows, so the third one lets a test see that an
            // unneeded row is hidden.
            for (int r = 0; r < 3; ++r) {
                RewardRow row{boxes->rowsDisplay->CreateChild("Row" + std::to_string(r)), {}};
                for (int j = 0; j < 4; ++j)
                    row.rewardSlots.push_back(row.rowObject->CreateChild("Holder" + std::to_string(j))->CreateChild("Tile")->AddComponent<RewardDisplay>());
                boxes->rows.push_back(row);
            }
            boxes->setBlockClose = [this](bool on) {
                ++blockCloseCalls;
                blockClose = on;
            };
            // The view starts hidden, so finding it active later proves that the manager switched
            // it on.
            view->SetActive(false);
        });
        stats->LoadDefault();
        scene.Step(0, 0);
    }
    // Adds up every effect at every tier, so a credited augment is counted whatever it turned out
    // to be.
    int Stock() const {
        int n = 0;
        for (int e = 0; e < kAugmentEffectCount; ++e)
            for (int t = 0; t < kTierCount; ++t) n += stock->GetCount(AugmentEffect(e), Tier(t));
        return n;
    }
    // Time moves in whole steps of 0.05 s, so a span can overrun by part of a step, and float
    // rounding can add one more. Timing checks therefore need to keep clear of exact boundaries.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) scene.Step(0.05f);
    }
    // Flies in, waits for the prompt, taps, reveals everything.
    void OpenFully() {
        // A tap before the prompt does nothing, hence the extra 0.1 s. The second wait allows nine
        // pauses of 0.3 s, one more than the eight tiles of the largest box need.
        Run(LuckyBoxManager::kTapPromptSeconds + 0.1f);
        boxes->TapOpen();
        Run(LuckyBoxManager::kOpenSeconds + 0.3f * 9 + 0.2f);
    }
};

TEST(LuckyBoxDraw, TiersFollowTheWeights) {
    EXPECT_EQ(LuckyBoxManager::DrawTier({0, 0, 1, 0, 0}, 0.0f), Tier::Rare);  // a weight of 0 is never drawn
    EXPECT_EQ(LuckyBoxManager::DrawTier({0, 0, 1, 0, 0}, 1.0f), Tier::Rare);
    // With no weight at all there is nothing to choose between, and the draw falls back to common.
    EXPECT_EQ(LuckyBoxManager::DrawTier({0, 0, 0, 0, 0}, 0.5f), Tier::Common);
    // The roll acts as a share of the summed weights. With (1, 1) the sum is 2, so 0.49 stands for
    // 0.98 and stays in common, while 0.51 stands for 1.02 and falls in uncommon.
    EXPECT_EQ(LuckyBoxManager::DrawTier({1, 1, 0, 0, 0}, 0.49f), Tier::Common);
    EXPECT_EQ(LuckyBoxManager::DrawTier({1, 1, 0, 0, 0}, 0.51f), Tier::Uncommon);
    // A roll of exactly 1 must still land on the last tier that has a weight and not run past the
    // end.
    EXPECT_EQ(LuckyBoxManager::DrawTier({1, 1, 0, 0, 1}, 1.0f), Tier::Legendary);

    // With the scene's seeded random: (1, 1, 0, 0, 0) gives common and uncommon about equally.
    BoxFixture f(7);
    std::map<Tier, int> seen;
    for (int i = 0; i < 200; ++i)
        for (const Augment& a : f.boxes->GetAugments(Tier::Common)) ++seen[a.augmentTier];
    EXPECT_EQ(seen.size(), 2u);
    // 200 boxes of three give 600 augments, so about 300 per tier. The margin of 60 is nearly five
    // standard deviations, one being the square root of 600 / 4, about 12.2.
    EXPECT_NEAR(seen[Tier::Common], 300, 60);
    EXPECT_NEAR(seen[Tier::Uncommon], 300, 60);
    EXPECT_EQ(f.Stock(), 600);  // every drawn augment is credited
    // This draw credits eight more augments, which is why the total of 600 is checked before it.
    for (const Augment& a : f.boxes->GetAugments(Tier::Legendary)) EXPECT_EQ(a.augmentTier, Tier::Common);  // all weights 0
}

// A box is credited when shown, before its tap; the tap prompt comes after 1.5 s; the reveal shows
// the tiles one after another in row order, 0.3 s apart; then the done button.
TEST(LuckyBoxView, ShowCreditsAtOnceAndRevealsOneTileAfterAnother) {
    BoxFixture f;
    f.boxes->OpenMenu(Tier::Rare);
    EXPECT_EQ(f.Stock(), 5);
    // Rare boxes give weight to the rare tier alone, so these four counts must make up the whole
    // five; a lower sum would mean that an augment went to another tier.
    EXPECT_EQ(f.stock->GetCount(AugmentEffect::MineSpeed, Tier::Rare) + f.stock->GetCount(AugmentEffect::FlySpeed, Tier::Rare) +
                  f.stock->GetCount(AugmentEffect::Capacity, Tier::Rare) + f.stock->GetCount(AugmentEffect::Efficiency, Tier::Rare),
              5);
    EXPECT_TRUE(f.view->activeSelf());
    EXPECT_TRUE(f.blockClose);
    EXPECT_FALSE(f.boxes->tapToOpen->activeSelf());
    f.boxes->TapOpen();  // before the prompt: nothing
    EXPECT_EQ(f.boxes->State(), LuckyBoxManager::BoxState::Arriving);
    f.Run(1.6f);
    EXPECT_TRUE(f.boxes->tapToOpen->activeSelf());

    f.boxes->TapOpen();
    f.boxes->TapOpen();  // a double tap opens and counts once
    EXPECT_EQ(f.stats->GetStat("luckyBoxes"), 1);
    RecordingAnalytics& analytics = *f.scene.services().recordingAnalytics();
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "LuckyBox");
    EXPECT_EQ(analytics.events[0].parameters, (std::vector<AnalyticsParameter>{{"BoxTier", std::string("Rare")}}));

    // Layout (3, 2) over rows of four: row 0 three tiles, row 1 two, row 2 hidden.
    const auto& tiles = f.boxes->Tiles();
    ASSERT_EQ(tiles.size(), 5u);
    // The tiles form one flat list over the rows: indices 0 to 2 lie in row 0, so index 3 is the
    // first slot of row 1.
    EXPECT_EQ(tiles[3]->Holder(), f.boxes->rows[1].rewardSlots[0]->Holder());
    EXPECT_FALSE(f.boxes->rows[0].rewardSlots[3]->Holder()->activeSelf());
    EXPECT_FALSE(f.boxes->rows[2].rowObject->activeSelf());
    for (size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->augmentEffect, f.boxes->augments[i].augmentEffect) << i;
        EXPECT_FALSE(tiles[i]->gameObject().activeSelf()) << i;
    }
    // Counted from the tap, the checks fall at about 0.7, 0.8, 1.1, 2.0 and 2.4 s. The first tile
    // appears between the first two, the fifth 4 x 0.3 = 1.2 s after it, so by 2.0 s, and the done
    // button one pause later, by 2.3 s.
    f.Run(0.7f);
    EXPECT_EQ(f.boxes->RevealedCount(), 0);
    f.Run(0.1f);
    EXPECT_EQ(f.boxes->RevealedCount(), 1);
    EXPECT_TRUE(tiles[0]->gameObject().activeSelf());
    EXPECT_FALSE(tiles[1]->gameObject().activeSelf());
    f.boxes->PressDone();  // not yet offered
    EXPECT_EQ(f.boxes->State(), LuckyBoxManager::BoxState::Opening);
    f.Run(0.3f);
    EXPECT_EQ(f.boxes->RevealedCount(), 2);
    f.Run(0.9f);
    EXPECT_EQ(f.boxes->RevealedCount(), 5);
    EXPECT_FALSE(f.boxes->doneButton->activeSelf());  // after the last tile's pause
    f.Run(0.4f);
    EXPECT_TRUE(f.boxes->doneButton->activeSelf());
    EXPECT_EQ(f.Stock(), 5);  // the reveal adds nothing

    f.boxes->PressDone();
    f.boxes->PressDone();
    EXPECT_FALSE(f.view->activeSelf());
    EXPECT_FALSE(f.blockClose);
    EXPECT_EQ(f.boxes->State(), LuckyBoxManager::BoxState::Hidden);
}

TEST(LuckyBoxView, ThreeBoxesInARowShowOneAfterAnotherThenClose) {
    BoxFixture f;
    // The first box goes straight to the screen and is credited; the other two wait uncredited, so
    // the stock is 5 and not 15.
    f.boxes->Setup("2,2,2");
    EXPECT_EQ(f.boxes->boxQueue.size(), 2u);
    EXPECT_EQ(f.boxes->currentTier, Tier::Rare);
    EXPECT_EQ(f.Stock(), 5);
    // Another box while one is on screen waits behind it.
    f.boxes->OpenMenu(Tier::Uncommon);
    EXPECT_EQ(f.boxes->boxQueue.size(), 3u);
    EXPECT_EQ(f.Stock(), 5);
    // Pressing done brings up the next queued box, so each pass starts with a box flying in. The
    // fourth press finds the queue empty and closes the view.
    for (int shown = 1; shown <= 4; ++shown) {
        f.OpenFully();
        ASSERT_EQ(f.boxes->State(), LuckyBoxManager::BoxState::Revealed) << shown;
        f.boxes->PressDone();
    }
    EXPECT_EQ(f.Stock(), 5 * 3 + 4);
    EXPECT_FALSE(f.view->activeSelf());
    EXPECT_TRUE(f.boxes->boxQueue.empty());
    EXPECT_EQ(f.stats->GetStat("luckyBoxes"), 4);
    EXPECT_FALSE(f.blockClose);
}

TEST(LuckyBoxQueue, SetupQueuesEveryIntegerTierAndSkipsTheRest) {
    struct Case {
        const char* text;
        bool shows;
        Tier shown;
        std::vector<Tier> queued;
    };
    // In the fourth text only 1 and 3 count: "x", the empty entry, 5, -1, 3.5 and " 2" with its
    // leading space are dropped, so uncommon shows and epic waits.
    const Case cases[] = {
        {"2,2,2", true, Tier::Rare, {Tier::Rare, Tier::Rare}},
        {"0,4", true, Tier::Common, {Tier::Legendary}},
        {"", false, Tier::Common, {}},
        {"x,1,,5,-1,3.5, 2,3", true, Tier::Uncommon, {Tier::Epic}},
        {"1,", true, Tier::Uncommon, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        BoxFixture f;
        f.boxes->Setup(c.text);
        EXPECT_EQ(f.boxes->Showing(), c.shows);
        if (c.shows) {
            EXPECT_EQ(f.boxes->currentTier, c.shown);
        }
        EXPECT_EQ(std::vector<Tier>(f.boxes->boxQueue.begin(), f.boxes->boxQueue.end()), c.queued);
    }
}

TEST(LuckyBoxQueue, OpenMenuRefusesTierNumbersOutsideTheTiersAndTiersWithoutABox) {
    BoxFixture f;
    // Valid numbers run from 0 to 4, so these two are the nearest misses on either side.
    f.boxes->OpenMenu(5);
    f.boxes->OpenMenu(-1);
    EXPECT_FALSE(f.boxes->Showing());
    EXPECT_EQ(f.Stock(), 0);
    // From here only common has a box. Epic is still a valid tier but has nothing to show, so it
    // is refused and its sprite name comes back empty.
    f.boxes->SetTemplates({Box(Tier::Common, {3}, {1, 0, 0, 0, 0})});
    f.boxes->OpenMenu(Tier::Epic);
    EXPECT_FALSE(f.boxes->Showing());
    EXPECT_EQ(f.boxes->GetSprite(Tier::Epic), "");
    EXPECT_EQ(f.boxes->GetSprite(Tier::Common), "box0");
    EXPECT_EQ(LuckyBoxManager::Instance(), f.boxes);
}

// The queue is saved without the box on screen (its augments are in the stock already); loading
// credits every queued box's augments without showing anything, and skips junk with a report.
TEST(LuckyBoxSave, QueuedBoxesAreCreditedAtTheNextLoad) {
    BoxFixture f;
    // Epic goes on screen and credits 4 + 2 = 6; rare and common stay queued, which is why the
    // saved text is "2,0".
    f.boxes->Setup("3,2,0");
    SaveDictionary saved;
    f.stock->Save(saved);
    f.boxes->Save(saved);
    SaveData data;
    for (const auto& [tag, value] : saved.Entries()) data.Set(tag, value);
    EXPECT_EQ(std::get<std::string>(*data.Find(LuckyBoxManager::kSaveTag)), "2,0");

    // The stock loads first (it replaces counts), then the boxes add theirs.
    BoxFixture g;
    g.stock->Load(SaveDataWrapper(data));
    EXPECT_EQ(g.Stock(), 6);
    g.boxes->Load(SaveDataWrapper(data));
    // The rare box adds 5 and the common one 3 to the 6 that came with the stock, 14 in all.
    EXPECT_EQ(g.Stock(), 6 + 5 + 3);
    EXPECT_FALSE(g.boxes->Showing());
    EXPECT_TRUE(g.boxes->boxQueue.empty());

    BoxFixture h;
    SaveData junk;
    // Only 1 and 0 name a tier, giving 4 + 3 augments; the other five entries, the empty one among
    // them, each count in the report.
    junk.Set(LuckyBoxManager::kSaveTag, std::string("1,x,,9,-2,2.5,0"));
    SaveDamageReport report;
    h.boxes->Load(SaveDataWrapper(junk, &report));
    EXPECT_EQ(h.Stock(), 4 + 3);
    EXPECT_EQ(report.Size(), 5u);
}

TEST(LuckyBoxCatalogueContent, RefusesLayoutsTheRevealAreaCannotShow) {
    auto load = [](const std::string& boxesJson) {
        return LuckyBoxCatalogue::FromJson(nlohmann::json::parse("{\"rows\": [4, 4], \"boxes\": [" + boxesJson + "]}"), "luckyboxes.json");
    };
    auto box = [](const char* tier, const char* format, const char* weights) {
        return std::string("{\"tier\": \"") + tier + "\", \"sprite\": \"b\", \"format\": " + format + ", \"probabilities\": " + weights + "}";
    };
    const char* tiers[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};
    // Four sound boxes come first and the case supplies the fifth, so a refusal traces back to
    // that last box.
    auto all = [&](const std::string& last) {
        std::string s;
        for (int i = 0; i < 4; ++i) s += box(tiers[i], "[3]", "[1, 0, 0, 0, 0]") + ",";
        return s + last;
    };
    EXPECT_EQ(load(all(box("Legendary", "[4, 4]", "[0, 1, 1, 1, 1]"))).boxes.size(), 5u);
    // In order: five tiles in a row of four, three rows where there are two, an empty row, a
    // negative weight, four weights instead of five, epic given twice so that legendary is
    // missing, and an unknown tier name.
    for (const std::string& bad : {all(box("Legendary", "[5]", "[1, 1, 1, 1, 1]")), all(box("Legendary", "[1, 1, 1]", "[1, 1, 1, 1, 1]")),
                                   all(box("Legendary", "[0]", "[1, 1, 1, 1, 1]")), all(box("Legendary", "[2]", "[1, 1, -1, 1, 1]")),
                                   all(box("Legendary", "[2]", "[1, 1, 1, 1]")), all(box("Epic", "[2]", "[1, 1, 1, 1, 1]")),
                                   all(box("Mythic", "[2]", "[1, 1, 1, 1, 1]"))})
        EXPECT_THROW(load(bad), ContentError) << bad;
}

}  // namespace
}  // namespace drift
