/*
 * Checks the tile that offers one ship type for an event: what it shows, when its button can be
 * tapped and when the locked cover is on. The fixture builds a scene with a ShipManager holding
 * two templates. Each test then instantiates the tile prefab under a parent, calls Setup with a
 * template index, a callback and five slots, and reads the outcome from the tile's widgets.
 */
#include <gtest/gtest.h>

#include "expeditions/EventShipSelection.h"
#include "expeditions/EventTilePrefabs.h"
#include "fleet/ShipManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace drift {
namespace {

Ship Type(const char* name, int32_t level, int32_t stock) {
    Ship s;
    s.shipName = name;
    s.uiSprite = std::string(name) + "_ui";
    s.baseCost = s.purchaseCost = 100;
    s.shipLevel = level;
    s.currentCount = s.totalPurchased = stock;
    s.baseCombatEffect = 4;
    return s;
}

class EventShipSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build([&] {
            GameObject* m = scene.CreateObject("Managers");
            ships = m->AddComponent<ShipManager>();
            // Index 0 is a usable type with 3 in stock; index 1 has level -1, which locks it
            // although it has 5.
            ships->shipTemplates = {Type("Tug", 0, 3), Type("Locked", -1, 5)};
            parent = scene.CreateObject("Parent");
        });
        scene.Step(1 / 60.f);
    }
    Scene scene;
    ShipManager* ships = nullptr;
    GameObject* parent = nullptr;
};

TEST_F(EventShipSelectionTest, ShipChoiceShowsCopiesLeftAndAnswersOnlyWhileOneIsLeft) {
    EventShipSelection* tile = scene.Instantiate(&EventTilePrefabs::ShipChoiceTile, parent)->GetComponent<EventShipSelection>();
    int picked = -1;
    struct Case {
        std::array<int32_t, 5> slots;
        const char* shown;
        bool selectable;
    };
    // A slot holding the tile's own index takes one copy from the stock of 3, and -1 takes none:
    // two zeros leave 1, three leave 0 and switch the button off.
    const Case cases[] = {{{-1, -1, -1, -1, -1}, "3", true}, {{0, 0, -1, -1, -1}, "1", true}, {{0, -1, 0, -1, 0}, "0", false}};
    for (const Case& c : cases) {
        tile->Setup(0, [&picked](int32_t i) { picked = i; }, c.slots);
        EXPECT_EQ(tile->shipCount->text, c.shown);
        EXPECT_EQ(tile->button->interactable, c.selectable);
        EXPECT_FALSE(tile->lockedPanel->activeSelf());
    }
    EXPECT_EQ(tile->shipName->text, "Tug");
    EXPECT_EQ(tile->shipCE->text, "COMBAT EFFECT: 4");
    EXPECT_FALSE(tile->button->Click());  // none left: the tap does nothing
    EXPECT_EQ(picked, -1);
    // Setting up the same tile again must undo the disabled state, and the callback then receives
    // index 0.
    tile->Setup(0, [&picked](int32_t i) { picked = i; }, {-1, -1, -1, -1, -1});
    EXPECT_TRUE(tile->button->Click());
    EXPECT_EQ(picked, 0);
}

TEST_F(EventShipSelectionTest, ALockedTypeIsCoveredAndCannotBeChosenWhateverItsStock) {
    EventShipSelection* tile = scene.Instantiate(&EventTilePrefabs::ShipChoiceTile, parent)->GetComponent<EventShipSelection>();
    tile->Setup(1, [](int32_t) {}, {-1, -1, -1, -1, -1});
    EXPECT_TRUE(tile->lockedPanel->activeSelf());
    EXPECT_FALSE(tile->button->interactable);
    EXPECT_EQ(tile->shipCount->text, "5");
}

}  // namespace
}  // namespace drift
