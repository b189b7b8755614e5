/*
 * Sets up one reward tile for each reward kind in turn and checks its picture and amount. The same
 * tile is reused throughout, so each Setup must also undo what the kind before it switched on or
 * off. The income is fixed because gold rewards are given in minutes of it.
 */
#include <gtest/gtest.h>

#include "core/FieldIncomeStatics.h"
#include "expeditions/EventRewardSlot.h"
#include "expeditions/EventTilePrefabs.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/AugmentDisplay.h"
#include "rewards/LuckyBoxManager.h"

namespace drift {
namespace {

TEST(EventRewardSlot, ShowsItsKindAndGoldAsMinutesOfIncome) {
    Scene scene;
    GameObject* parent = nullptr;
    scene.Build([&] {
        // No box templates are set, which is why the tile falls back to the plain "box" picture.
        scene.CreateObject("Managers")->AddComponent<LuckyBoxManager>();
        parent = scene.CreateObject("Parent");
    });
    scene.Statics<FieldIncomeStatics>().totalGoldPerSecond = [] { return 5.0; };
    EventRewardSlot* tile = scene.Instantiate(&EventTilePrefabs::RewardTile, parent)->GetComponent<EventRewardSlot>();
    // Ten minutes are 10 x 60 x 5 = 3000 gold, shortened to "3k".
    tile->Setup(RewardType::Gold, 10, Tier::Common, AugmentEffect::Capacity);
    EXPECT_EQ(tile->countText->text, "3k");  // 3000: ten minutes of 5 gold a second
    EXPECT_EQ(tile->icon->sprite, "coin");
    EXPECT_FALSE(tile->augment->gameObject().activeSelf());
    tile->Setup(RewardType::Augments, 2, Tier::Epic, AugmentEffect::FlySpeed);
    EXPECT_TRUE(tile->augment->gameObject().activeSelf());
    EXPECT_FALSE(tile->icon->gameObject().activeSelf());
    EXPECT_EQ(tile->countText->text, "2");
    tile->Setup(RewardType::LuckyBoxes, 1, Tier::Rare, AugmentEffect::Capacity);
    EXPECT_EQ(tile->icon->sprite, "box");  // no box picture for the tier in this scene
    // The augment before this hid the icon, so it has to be switched on again.
    EXPECT_TRUE(tile->icon->gameObject().activeSelf());
    tile->Setup(RewardType::Gems, 1500, Tier::Common, AugmentEffect::Capacity);
    EXPECT_EQ(tile->icon->sprite, "gem");
    EXPECT_EQ(tile->countText->text, "1.5k");
    tile->Setup(RewardType::VIPPoints, 25, Tier::Common, AugmentEffect::Capacity);
    EXPECT_EQ(tile->icon->sprite, "star");
}

}  // namespace
}  // namespace drift
