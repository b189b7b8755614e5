/*
 * Follows rewards that fly across the screen as pictures and are paid when they land. NewBurst
 * puts a burst into InFlight, takes pictures from the pool or makes them, and the whole amount
 * reaches the ledger or the vault at the end of the flight, two seconds at the usual speed. The
 * scene has to be stepped for this to happen, so the tests advance time or run until InFlight is
 * empty. A save, a pause or quitting settles unpaid bursts early, and the last fixture checks that
 * a settled burst is not paid again when its pictures arrive.
 */
#include "rewards/CoinBurster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/CurrencyController.h"
#include "core/ReadabilityPrefs.h"
#include "core/SaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/SaveStore.h"
#include "platform/services/Services.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "rewards/BurstTrail.h"
#include "rewards/Vault.h"
#include "support/RunUntil.h"

namespace drift {
namespace {

// One frame at 60 a second. Time tolerances are given in frames, as payment on landing can fall
// only on a step.
constexpr float kFrame = 1 / 60.f;

BlastTemplate Template(CurrencyType type, Vec2 targetPoint, const char* sprite) {
    BlastTemplate t;
    t.currencyType = type;
    t.targetPoint = targetPoint;
    t.sprite = sprite;
    t.trailHead = {float(int(type)) / 3, 0.5f, 1, 0.8f};  // a gradient of its own per currency
    return t;
}

// A ledger, a vault and a burster with a picture layer and templates for gold, gems and the vault.
class BurstFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Supplies the preferences that the reduced motion test sets and the store in memory that
        // the save tests read.
        scene.SetServices(Services::Headless());
        GameObject* managers = scene.CreateObject("Managers");
        ledger = managers->AddComponent<CurrencyController>();
        ledger->wasLoaded = true;  // no new-player gold
        ledger->popoffTemplate = [this](Scene& s, GameObject* parent) {
            ++labelsMade;
            GameObject* label = s.CreateObject("GainLabel", parent);
            label->AddComponent<Text>();
            return label;
        };
        vault = managers->AddComponent<Vault>();
        vault->setup = true;
        layer = scene.CreateObject("Layer");
        layer->AddComponent<RectTransform>();
        scene.Build([&] {
            burster = managers->AddComponent<CoinBurster>();
            // The second gold entry shows that the first match is used: it points at a different
            // place, so taking it would send gold pictures to the wrong target.
            burster->settings.templates = {Template(CurrencyType::Gold, {540, 1800}, "coin"),
                                           Template(CurrencyType::Diamonds, {950, 1800}, "gem"),
                                           Template(CurrencyType::Vault, {70, 545}, "gem"),
                                           Template(CurrencyType::Gold, {0, 0}, "second gold: ignored")};
            burster->parentTransform = layer;
        });
        // Moves the clock on by one frame, which the first timing test has to subtract.
        scene.Step(kFrame);
    }
    double Gold() const { return ledger->CurrentGold(); }
    // Sums what is still owed. A burst settled by a save stays in the list until its pictures
    // land, so its paid flag has to be checked.
    double Pending(CurrencyType type) const {
        double sum = 0;
        for (const auto& f : burster->InFlight())
            if (f.type == type && !f.paid) sum += f.toAdd;
        return sum;
    }

    Scene scene;
    CurrencyController* ledger = nullptr;
    Vault* vault = nullptr;
    CoinBurster* burster = nullptr;
    GameObject* layer = nullptr;
    int labelsMade = 0;
};

TEST_F(BurstFixture, PaysWhenTheFlightEndsNotBefore) {
    burster->NewBurst(CurrencyType::Gold, Vec2{100, 100}, 6, 250);
    EXPECT_EQ(Gold(), 0) << "nothing is paid at the start";
    EXPECT_EQ(burster->PicturesInFlight(), 6);
    scene.Advance(1.95);
    EXPECT_EQ(Gold(), 0) << "still flying just before two seconds";
    const double took = test::RunUntil(scene, [&] { return Gold() > 0; }, 1);
    EXPECT_GE(took, 0);
    // The flight lasts 1 / speed = 1 / 0.5 = 2 seconds. The frame stepped in SetUp is taken off
    // the clock first.
    EXPECT_NEAR(scene.time().time - kFrame, 2.0, 2.5 * kFrame) << "speed 0.5: a two-second flight";
    EXPECT_DOUBLE_EQ(Gold(), 250);
    EXPECT_EQ(labelsMade, 0) << "the coins are the effect: no gain label on top";
    EXPECT_TRUE(burster->InFlight().empty());
    EXPECT_EQ(burster->PicturesInFlight(), 0);
    EXPECT_EQ(burster->PooledPictures(), 6);
}

// Reduced motion: the same bursts land in a quarter of the time and pay the same amounts, bit for bit.
TEST_F(BurstFixture, ReducedMotionFliesAQuarterOfTheTimeAndPaysTheSame) {
    struct Run {
        double took, gold, gems;
    };
    const auto run = [&](bool reduced) {
        ReadabilityPrefs::SetReducedMotion(*scene.services().prefs, reduced);
        // Both runs must add to the same balance, or rounding could make equal payments look
        // different.
        ledger->totalGold = 0;
        const double gemsBefore = ledger->CurrentDiamonds();
        const double start = scene.time().time;
        // A third has no exact binary form, so a payment split over the pictures could end up a
        // bit off.
        burster->NewBurst(CurrencyType::Gold, Vec2{100, 100}, 6, 1.0 / 3.0);
        burster->NewBurst(CurrencyType::Diamonds, Vec2{300, 900}, 4, 7);
        EXPECT_GE(test::RunUntil(scene, [&] { return burster->InFlight().empty(); }, 3), 0);
        return Run{scene.time().time - start, Gold(), ledger->CurrentDiamonds() - gemsBefore};
    };
    const Run usual = run(false), reduced = run(true);
    EXPECT_NEAR(usual.took, 2.0, 3 * kFrame);
    EXPECT_NEAR(reduced.took, 0.5, 3 * kFrame) << "a quarter of the flight";
    EXPECT_EQ(reduced.gold, usual.gold);
    EXPECT_EQ(reduced.gold, 1.0 / 3.0);
    EXPECT_EQ(reduced.gems, usual.gems);
    EXPECT_EQ(reduced.gems, 7);
    EXPECT_EQ(burster->PicturesInFlight(), 0);
}

// The amount is paid whole when the burst ends, however many pictures carry it.
TEST_F(BurstFixture, PaysExactlyTheAmountWhateverThePictureCount) {
    const double amounts[] = {1.0 / 3.0, 0.1, 7, 123456789.123, 1e300};
    // A count of 0 must still pay, and 250 checks that the pictures stay within kMaxPictures.
    const int counts[] = {1, 3, 7, 0, 250};
    double expected = 0;
    for (double amount : amounts)
        for (int count : counts) {
            SCOPED_TRACE(::testing::Message() << amount << " over " << count << " pictures");
            // Added to an old balance the amount could be rounded, so each round starts from 0 to
            // compare bit for bit.
            ledger->totalGold = 0;
            burster->NewBurst(CurrencyType::Gold, Vec2{540, 960}, count, amount);
            EXPECT_LE(burster->PicturesInFlight(), CoinBurster::kMaxPictures);
            ASSERT_GE(test::RunUntil(scene, [&] { return burster->InFlight().empty(); }, 3), 0);
            EXPECT_EQ(Gold(), amount) << "bit for bit";
            expected = amount;
        }
    EXPECT_EQ(Gold(), expected);
}

TEST_F(BurstFixture, ZeroNegativeAndNotANumberFlyAndPayNothing) {
    const double amounts[] = {0, -50, std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()};
    for (double amount : amounts) {
        SCOPED_TRACE(amount);
        burster->NewBurst(CurrencyType::Gold, Vec2{540, 960}, 4, amount);
        EXPECT_EQ(burster->PicturesInFlight(), 4) << "a display burst still flies";
        ASSERT_GE(test::RunUntil(scene, [&] { return burster->InFlight().empty(); }, 3), 0);
        EXPECT_EQ(Gold(), 0);
        // The lifetime total must not move either, or a refused payment would still count as
        // earned.
        EXPECT_EQ(ledger->totalGoldEver, 0);
    }
    // An infinite amount reaches the ledger, whose guard refuses it.
    burster->NewBurst(CurrencyType::Gold, Vec2{540, 960}, 4, std::numeric_limits<double>::infinity());
    ASSERT_GE(test::RunUntil(scene, [&] { return burster->InFlight().empty(); }, 3), 0);
    EXPECT_EQ(Gold(), 0);
}

// Nothing to fly, but the reward is not lost.
TEST_F(BurstFixture, CurrencyWithoutATemplatePaysAtOnceWithoutPictures) {
    // Toxins have no template in this fixture, so the payment happens inside NewBurst and no scene
    // step is needed.
    burster->NewBurst(CurrencyType::Toxins, Vec2{540, 960}, 4, 30);
    EXPECT_TRUE(burster->InFlight().empty());
    EXPECT_EQ(burster->PicturesInFlight(), 0);
    EXPECT_EQ(ledger->totalToxins, 30);
    // The direct path has to drop an amount that is not a number too, and waiting 3 seconds shows
    // that nothing arrives late.
    burster->NewBurst(CurrencyType::Toxins, Vec2{540, 960}, 4, std::nan(""));
    scene.Advance(3);
    EXPECT_EQ(ledger->totalToxins, 30);
}

TEST_F(BurstFixture, TwoBurstsOneSecondApartPayTwoSecondsAfterEachStartInOrder) {
    std::vector<std::pair<double, double>> paid;  // time, gold
    ScopedSubscription<double, double> earned;
    // The first value passed is the new balance, not the gain: after 10 the payment of 100 reports
    // 110.
    earned.Bind(scene.Statics<CurrencyControllerStatics>().OnGoldEarned,
                [&](double gold, double) { paid.emplace_back(scene.time().time, gold); });
    const double t0 = scene.time().time;
    burster->NewBurst(CurrencyType::Gold, Vec2{540, 960}, 3, 10);
    scene.Advance(1);
    burster->NewBurst(CurrencyType::Gold, Vec2{540, 960}, 3, 100);
    scene.Advance(3);
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_NEAR(paid[0].first - t0, 2.0, 1.5 * kFrame);
    EXPECT_NEAR(paid[1].first - t0, 3.0, 1.5 * kFrame);
    EXPECT_EQ(paid[0].second, 10);
    EXPECT_EQ(paid[1].second, 110);
}

TEST_F(BurstFixture, VaultBurstFillsTheVaultOnArrivalNotTheWallet) {
    burster->NewBurst(CurrencyType::Vault, Vec2{540, 960}, 3, 3);
    burster->NewBurst(CurrencyType::Diamonds, Vec2{540, 960}, 3, 5);
    EXPECT_EQ(vault->gemsInVault, 0);
    // Read while both bursts are flying, so the rise of 5 shows that the vault's 3 gems did not
    // reach the wallet.
    const double diamonds = ledger->CurrentDiamonds();
    ASSERT_GE(test::RunUntil(scene, [&] { return burster->InFlight().empty(); }, 3), 0);
    EXPECT_EQ(vault->gemsInVault, 3);
    EXPECT_EQ(ledger->CurrentDiamonds() - diamonds, 5);
}

TEST_F(BurstFixture, PicturesComeFromThePoolOnceMade) {
    // A round flies 5 + 3 = 8 pictures at once, so 8 is the least the pool can do with; a total of
    // 40 would mean no reuse.
    for (int round = 0; round < 5; ++round) {
        burster->NewBurst(CurrencyType::Gold, Vec2{540, 960}, 5, 1);
        burster->NewBurst(CurrencyType::Diamonds, Vec2{540, 960}, 3, 1);
        ASSERT_GE(test::RunUntil(scene, [&] { return burster->InFlight().empty(); }, 3), 0);
    }
    EXPECT_EQ(burster->PicturesMade(), 8) << "each round reuses the first round's pictures";
    EXPECT_EQ(burster->PooledPictures(), 8);
    int hidden = 0;
    // Pooled pictures are switched off, which is also how the tests below tell them from flying
    // ones under the layer.
    for (GameObject* p : burster->bursterPool) hidden += p->activeSelf() ? 0 : 1;
    EXPECT_EQ(hidden, 8);
}

TEST_F(BurstFixture, ReusedPicturesTakeTheirNewCurrencysLookAndAFreshTrail) {
    burster->NewBurst(CurrencyType::Gold, Vec2{540, 960}, 8, 1);
    scene.Advance(1);
    std::vector<BurstTrail*> trails;
    for (const auto& child : layer->children())
        if (child->activeSelf()) trails.push_back(child->GetComponent<BurstTrail>());
    ASSERT_EQ(trails.size(), 8u);
    for (BurstTrail* trail : trails) {
        ASSERT_NE(trail, nullptr);
        EXPECT_EQ(trail->count(), BurstTrail::kPoints) << "a second of flight fills the trail";
        EXPECT_NE(trail->point(0), trail->point(BurstTrail::kPoints - 1)) << "newest first, along the flight";
        EXPECT_EQ(trail->point(0), trail->gameObject().WorldPosition().xy());
    }
    ASSERT_GE(test::RunUntil(scene, [&] { return burster->InFlight().empty(); }, 3), 0);
    burster->NewBurst(CurrencyType::Diamonds, Vec2{540, 960}, 8, 1);
    // The gems needed no new pictures, so what follows looks at the same eight objects that flew
    // as coins.
    EXPECT_EQ(burster->PicturesMade(), 8);
    const BlastTemplate* gems = burster->FindTemplate(CurrencyType::Diamonds);
    for (const auto& child : layer->children())
        if (child->activeSelf()) {
            EXPECT_EQ(child->GetComponent<Image>()->sprite, "gem");
            EXPECT_EQ(child->GetComponent<BurstTrail>()->count(), 1) << "only the start point";
            EXPECT_EQ(child->GetComponent<BurstTrail>()->head, gems->trailHead);
            // Makes sure the two colours differ, as otherwise a kept gold trail would pass the
            // check above.
            EXPECT_NE(gems->trailHead, burster->FindTemplate(CurrencyType::Gold)->trailHead);
        }
}

// Start handles spread at 360/n degrees around the origin; the pictures end on the target.
TEST_F(BurstFixture, PicturesFlyFromTheOriginAroundTheirHandlesToTheTarget) {
    // Equal limits leave one handle distance for all four pictures, and the linear curve makes
    // progress follow time directly, so the path can be predicted.
    burster->settings.minDist = burster->settings.maxDist = 2;
    burster->settings.curve = AnimationCurve::Linear(0, 0, 1, 1);
    burster->NewBurst(CurrencyType::Gold, Vec2{540, 960}, 4, 1);
    std::vector<GameObject*> pictures;
    for (const auto& child : layer->children())
        if (child->activeSelf()) pictures.push_back(child.get());
    ASSERT_EQ(pictures.size(), 4u);
    // The origin 540, 960 is the middle of the 1080 by 1920 reference screen, which maps to 0, 0
    // on the layer.
    for (GameObject* p : pictures) {
        EXPECT_NEAR(p->localPosition.x, 0, 1e-4);
        EXPECT_NEAR(p->localPosition.y, 0, 1e-4);
        EXPECT_EQ(p->localPosition.z, 1);
    }
    // A frame in, each picture has moved from the origin along its handle: 0, 90, 180, 270 degrees.
    scene.Step(kFrame);
    // Four pictures are 360 / 4 = 90 degrees apart, starting straight up and turning clockwise.
    const Vec2 expectedDirection[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    const Vec3 target = burster->GetPositionFromScreen({540, 1800});
    for (size_t i = 0; i < 4; ++i) {
        // So early the start handle's pull is all there is (the target's weighs t cubed).
        const Vec2 moved = pictures[i]->localPosition.xy().Normalized();
        // Both vectors have length 1, so their product is the cosine of the angle between them;
        // above 0.99 means within about 8 degrees.
        EXPECT_GT(moved.x * expectedDirection[i].x + moved.y * expectedDirection[i].y, 0.99f) << i;
    }
    // With the frame before it this makes about 1.99 of 2 seconds. The check has to come before
    // the landing, when the pictures go back to the pool.
    scene.Advance(1.97);
    for (GameObject* p : pictures) {
        EXPECT_NEAR(p->localPosition.x, target.x, 0.05f);
        EXPECT_NEAR(p->localPosition.y, target.y, 0.05f);
    }
}

TEST_F(BurstFixture, ScreenPointsMapOntoTheSquareLayer) {
    burster->settings.positionBounds = 10;
    // Across a wide screen the width fills the layer from -10 to 10: 0 maps to -10 and the middle,
    // 8, to 0.
    burster->screenSize = {16, 9};
    EXPECT_NEAR(burster->GetPositionFromScreen({0, 4.5f}).x, -10, 1e-5) << "wide: the far left is pinned to the edge";
    EXPECT_NEAR(burster->GetPositionFromScreen({8, 4.5f}).x, 0, 1e-5);
    // On a tall screen the height fills the layer and the width shrinks to 9 / 16 = 0.5625 of it,
    // so x runs from -5.625 to 5.625.
    burster->screenSize = {9, 16};
    EXPECT_NEAR(burster->GetPositionFromScreen({0, 8}).x, -0.5625f * 10, 1e-5) << "tall: the width is the middle part";
    EXPECT_NEAR(burster->GetPositionFromScreen({9, 16}).y, 10, 1e-5);
    EXPECT_NEAR(burster->GetPositionFromScreen({9, 0}).y, -10, 1e-5);
    EXPECT_EQ(burster->GetPositionFromScreen({1, 1}).z, 1);
    // An unset size falls back to 1080 by 1920, so the right edge lies at 1080 / 1920 * 10 =
    // 5.625.
    burster->screenSize = {};
    EXPECT_NEAR(burster->GetPositionFromScreen({1080, 960}).x, 5.625f, 1e-4) << "the reference screen";
}

TEST_F(BurstFixture, DefaultOriginAndGoldAndGemBursts) {
    GameObject* start = scene.CreateObject("Start");
    start->localPosition = {270, 480, 0};
    burster->testStart = start;
    EXPECT_EQ(burster->DefaultStart(), (Vec2{270, 480}));
    burster->AddGoldWithEffect(40);
    burster->AddGemsWithEffect(2);
    auto flights = burster->InFlight();
    ASSERT_EQ(flights.size(), 2u);
    for (const auto& f : flights) {
        EXPECT_GE(f.pictures, 3);
        EXPECT_LE(f.pictures, 5);
    }
    const double diamonds = ledger->CurrentDiamonds();
    ASSERT_GE(test::RunUntil(scene, [&] { return burster->InFlight().empty(); }, 3), 0);
    EXPECT_EQ(Gold(), 40);
    EXPECT_EQ(ledger->CurrentDiamonds() - diamonds, 2);
    // A non-finite origin starts at the default origin rather than drawing nowhere.
    burster->NewBurst(CurrencyType::Gold, Vec2{std::numeric_limits<float>::quiet_NaN(), 0}, 1, 1);
    // The first two bursts have landed, so the one active picture belongs to the burst with the
    // bad origin.
    for (const auto& child : layer->children())
        if (child->activeSelf()) {
            EXPECT_NEAR(child->localPosition.x, burster->GetPositionFromScreen({270, 480}).x, 1e-4);
        }
}

// The burster of a bare scene, with the game's templates: the gold lands with no gain label on top.
TEST(CoinBurster, GoldBurstPaysWithoutTheLedgersGainLabel) {
    Scene scene;
    GameObject* managers = scene.CreateObject("Managers");
    CurrencyController* ledger = managers->AddComponent<CurrencyController>();
    ledger->wasLoaded = true;  // no new-player gold
    int labelsMade = 0;
    ledger->popoffTemplate = [&labelsMade](Scene& s, GameObject* parent) {
        ++labelsMade;
        GameObject* label = s.CreateObject("GainLabel", parent);
        label->AddComponent<Text>();
        return label;
    };
    CoinBurster* burster = managers->AddComponent<CoinBurster>();
    burster->settings = BurstSettings::LoadFile(std::string(DRIFT_DATA_DIR) + "/bursts.json");
    scene.Step(1 / 60.f);
    double before = ledger->CurrentGold();

    burster->NewBurst(CurrencyType::Gold, {10, 10}, 6, 250);
    ASSERT_GE(test::RunUntil(scene, [&] { return burster->InFlight().empty(); }, 3), 0);
    EXPECT_DOUBLE_EQ(ledger->CurrentGold() - before, 250);
    EXPECT_EQ(labelsMade, 0);  // the coins are the effect
}

// Without a layer the bursts keep their timing and pay, with nothing drawn.
TEST(CoinBurster, WithoutALayerStillPaysOnArrival) {
    Scene scene;
    GameObject* managers = scene.CreateObject("Managers");
    CurrencyController* ledger = managers->AddComponent<CurrencyController>();
    ledger->wasLoaded = true;
    CoinBurster* burster = managers->AddComponent<CoinBurster>();
    burster->settings.templates = {Template(CurrencyType::Gold, {540, 1800}, "coin")};
    scene.Step(kFrame);
    burster->NewBurst(CurrencyType::Gold, Vec2{1, 1}, 5, 12);
    // Five pictures were asked for, but without a layer none are made; the burst still waits out
    // its flight, so nothing is paid yet.
    EXPECT_EQ(burster->PicturesInFlight(), 0);
    EXPECT_EQ(ledger->CurrentGold(), 0);
    scene.Advance(2.1);
    EXPECT_EQ(ledger->CurrentGold(), 12);
}

// ---- Rewards in flight at a save ------------------------------------------------------------------

class BurstSaveFixture : public BurstFixture {
protected:
    void SetUp() override {
        // The save manager first, as in the main scene; the ledger and the burster after it.
        saves = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
        BurstFixture::SetUp();
        // The step at the end of the base SetUp has to start the game, as the tests below need
        // saves that go ahead.
        ASSERT_TRUE(saves->gameStarted);
    }
    // Gives -1 when no file was written, so a missing save is not mistaken for one with 0 gold.
    double SavedGold() {
        auto& files = scene.services().memoryStore()->Files();
        auto it = files.find(saves->filename);
        return it == files.end() ? -1 : it->second.GetDouble("gold");
    }
    SaveManager* saves = nullptr;
};

TEST_F(BurstSaveFixture, QuitWithBurstsInFlightPaysThemIntoTheSave) {
    burster->NewBurst(CurrencyType::Gold, Vec2{540, 960}, 5, 300);
    burster->NewBurst(CurrencyType::Gold, Vec2{540, 960}, 5, 45);
    burster->NewBurst(CurrencyType::Vault, Vec2{540, 960}, 2, 2);
    // Halfway through the flight, so none of it has been paid when the game quits.
    scene.Advance(1);
    ASSERT_EQ(Gold(), 0);
    scene.Quit();
    // 300 + 45: quitting pays both gold bursts before the file is written.
    EXPECT_EQ(Gold(), 345);
    EXPECT_EQ(SavedGold(), 345) << "the file holds what was in the air";
    EXPECT_EQ(vault->gemsInVault, 2);
}

TEST_F(BurstSaveFixture, SaveMidFlightThenPlayOnPaysOnce) {
    burster->NewBurst(CurrencyType::Gold, Vec2{540, 960}, 5, 300);
    scene.Advance(0.5);
    ASSERT_TRUE(saves->Save());
    // The save pays the burst before it writes, so the wallet and the file agree. The flight goes
    // on for the eye, marked as paid.
    EXPECT_EQ(Gold(), 300);
    EXPECT_EQ(SavedGold(), 300);
    EXPECT_EQ(Pending(CurrencyType::Gold), 0);
    EXPECT_EQ(burster->PicturesInFlight(), 5) << "the pictures fly on";
    // A burst started after the save is paid by the next one, or on arrival.
    burster->NewBurst(CurrencyType::Gold, Vec2{540, 960}, 5, 20);
    // The first of these two saves pays the new 20, and the second finds nothing owed: 300 + 20 =
    // 320.
    ASSERT_TRUE(saves->Save());
    ASSERT_TRUE(saves->Save());
    EXPECT_EQ(Gold(), 320) << "a second save pays nothing again";
    ASSERT_GE(test::RunUntil(scene, [&] { return burster->InFlight().empty(); }, 3), 0);
    EXPECT_EQ(Gold(), 320) << "landing after the save pays nothing again";
    burster->NewBurst(CurrencyType::Gold, Vec2{540, 960}, 5, 1);
    ASSERT_GE(test::RunUntil(scene, [&] { return burster->InFlight().empty(); }, 3), 0);
    EXPECT_EQ(Gold(), 321);
}

TEST_F(BurstSaveFixture, PauseWithBurstsInFlightPaysThem) {
    burster->NewBurst(CurrencyType::Diamonds, Vec2{540, 960}, 4, 7);
    const double diamonds = ledger->CurrentDiamonds();
    // Pausing pays the gems at once, without a step of the scene.
    scene.SetPaused(true);
    EXPECT_EQ(ledger->CurrentDiamonds() - diamonds, 7);
    scene.SetPaused(false);
    // Three seconds outlast the rest of the flight, so a second payment on landing would show up.
    scene.Advance(3);
    EXPECT_EQ(ledger->CurrentDiamonds() - diamonds, 7);
}

// A refused save writes nothing, so it settles nothing: the burst still pays on arrival.
TEST_F(BurstSaveFixture, SaveThatDoesNotGoAheadLeavesTheBurstToLand) {
    saves->preventSave = true;
    burster->NewBurst(CurrencyType::Gold, Vec2{540, 960}, 3, 9);
    EXPECT_FALSE(saves->Save());
    // Paying before knowing that the save goes ahead would show 9 gold here.
    EXPECT_EQ(Gold(), 0);
    ASSERT_GE(test::RunUntil(scene, [&] { return burster->InFlight().empty(); }, 3), 0);
    EXPECT_EQ(Gold(), 9);
}

}  // namespace
}  // namespace drift
