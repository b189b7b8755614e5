/*
 * Checks how a Slider turns requested values into stored ones and when it tells its listeners. The
 * table test covers clamping and rounding, and the others cover change events, a range that
 * shrinks under the value, and drags while not interactable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/widgets/Slider.h"

namespace drift {
namespace {

struct SliderCase {
    float min, max;
    bool whole;
    float input, expected;
};

TEST(Slider, SetValueClampsAndRoundsWholeNumbers) {
    // Rounding must not leave the range: in 0.5..2.5 an input of 2.6 clamps to 2.5, and the result
    // is 2 because 3 would lie outside. NaN ends at the minimum.
    const std::vector<SliderCase> cases = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2, 1},     {0, 1, false, -1, 0},
        {0, 10, true, 3.4f, 3},      {0, 10, true, 3.5f, 4},  {0, 10, true, 11, 10},
        {0.5f, 2.5f, true, 0.6f, 1}, {0.5f, 2.5f, true, 2.6f, 2},  // rounding stays inside the range
        {0.2f, 0.8f, true, 0.5f, 0.5f},  // no whole number inside: clamped only
        {0, 1, false, NAN, 0},
    };
    Scene scene;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.input);
        Slider* s = scene.CreateObject("Slider")->AddComponent<Slider>();
        s->minValue = c.min;
        s->maxValue = c.max;
        s->wholeNumbers = c.whole;
        s->SetValue(c.input);
        EXPECT_EQ(s->value(), c.expected);
    }
}

TEST(Slider, RaisesOnlyOnChangeAndFollowsRangeChanges) {
    Scene scene;
    Slider* s = scene.CreateObject("Slider")->AddComponent<Slider>();
    s->maxValue = 10;
    std::vector<float> seen;
    s->AddListener([&](float v) { seen.push_back(v); });
    s->SetValue(7);
    s->SetValue(7);
    s->SetValue(12);  // clamps to 10
    s->SetValue(15);  // still 10: no event
    EXPECT_EQ(seen, (std::vector<float>{7, 10}));
    EXPECT_FLOAT_EQ(s->normalizedValue(), 1);
    // No SetValue follows, so the stored 10 has to come back as 5 from the new limit alone.
    s->maxValue = 5;
    EXPECT_EQ(s->value(), 5);
}

TEST(Slider, DragIsRefusedWhenNotInteractable) {
    Scene scene;
    Slider* s = scene.CreateObject("Slider")->AddComponent<Slider>();
    s->interactable = false;
    // A refused drag returns false and leaves the value at its initial 0.
    EXPECT_FALSE(s->DragTo(0.5f));
    EXPECT_EQ(s->value(), 0);
    s->interactable = true;
    EXPECT_TRUE(s->DragTo(0.5f));
    EXPECT_FLOAT_EQ(s->value(), 0.5f);
}

}  // namespace
}  // namespace drift
