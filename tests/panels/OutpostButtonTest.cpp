/*
 * Checks the outpost marker twice over: first the cargo line as a plain function of its two
 * inputs, then a real marker in the panel fixture, from the building of its outpost to the press
 * that opens the panel. The marker copies its outpost's state when the scene steps, so each change
 * is followed by a frame before the text is read.
 */
#include "panels/OutpostButton.h"

#include <gtest/gtest.h>

#include "panels/PanelFixture.h"
#include "platform/widgets/Image.h"

namespace drift::test {
namespace {

TEST(OutpostButton, CargoLineAsksForShipsThenShowsTheHoldWithFullFromAHundredPercent) {
    struct Case {
        bool mining;
        float full;
        const char* text;
    };
    // Without mining the fill is ignored, so 0.5 still asks for ships. Otherwise the share is
    // rounded to a whole percent: 99.4 gives 99%, while 99.6 gives 100 and reads FULL.
    const Case cases[] = {
        {false, 0.5f, "<color=#ee0000ff>ASSIGN SHIPS</color>"},
        {true, 0.0f, "CARGO: 0%"},
        {true, 0.42f, "CARGO: 42%"},
        {true, 0.994f, "CARGO: 99%"},
        {true, 0.996f, "CARGO: <color=#ee0000ff>FULL</color>"},  // rounds to 100
        {true, 1.0f, "CARGO: <color=#ee0000ff>FULL</color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(OutpostButton::CargoText(c.mining, c.full), c.text) << c.full;
}

// The marker the game manager makes for a new outpost: named, tier bars of its rock stacked, its cargo
// line following the hold every frame, and its press opening the outpost panel on that outpost.
TEST(OutpostButton, NewOutpostsMarkerShowsItsRockAndHoldAndOpensThePanel) {
    PanelFixture f;
    f.AddAsteroids({GameManagerFixture::Record({4, -2, 0}, "0.5,0.25,0.25,0,0", 2)});
    f.scene.Step(GameManagerFixture::kFrame);
    Outpost* outpost = f.Build(0);
    OutpostButton* marker = f.At("Markers/OutpostMarker0")->GetComponent<OutpostButton>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->targetOutpost, outpost);
    EXPECT_EQ(f.TextAt("Markers/OutpostMarker0/Button/Name")->text, outpost->OutpostName());
    // Each bar is filled to the running sum of the shares, 0.5, then 0.5 + 0.25, then 1; tiers
    // with no share repeat the sum before them.
    const float fills[] = {0.5f, 0.75f, 1, 1, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(f.At("Markers/OutpostMarker0/Button/TierBar/Tier" + std::to_string(i))->GetComponent<Image>()->FillAmount(),
                        fills[i])
            << i;

    Text* cargo = f.TextAt("Markers/OutpostMarker0/Button/Cargo");
    f.scene.Step(GameManagerFixture::kFrame);
    EXPECT_EQ(cargo->text, "<color=#ee0000ff>ASSIGN SHIPS</color>");
    // Assigning a ship is what switches the line from asking for ships to showing the hold.
    outpost->SetShip(0, 0);
    outpost->cargo.commonMinerals = outpost->cargo.maxCapacity * 0.996;
    f.scene.Step(GameManagerFixture::kFrame);
    EXPECT_EQ(cargo->text, "CARGO: <color=#ee0000ff>FULL</color>");

    EXPECT_TRUE(f.ButtonAt("Markers/OutpostMarker0/Button")->Click());
    EXPECT_TRUE(f.menu->IsOpen());
    EXPECT_EQ(f.menu->outpost, outpost);
    EXPECT_EQ(f.menu->outpostNameText->text, outpost->OutpostName());
}

}  // namespace
}  // namespace drift::test
