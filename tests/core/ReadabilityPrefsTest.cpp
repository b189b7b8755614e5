/*
 * Exercises a scale percentage limited to the steps 75, 90, 100, 125 and 150, plus two on/off
 * flags, kept in a preference store. The functions under test take the store as an argument, so
 * the same calls run against a file-backed store and one in memory. Writing a value outside the
 * steps throws, while reading one falls back to 100.
 */
#include "core/ReadabilityPrefs.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/GameIdentity.h"
#include "platform/services/FilePrefs.h"
#include "support/TempDir.h"

namespace drift {
namespace {

using P = ReadabilityPrefs;

// Each setter writes the file at once: a second store opened on the same file sees every value.
TEST(ReadabilityPrefs, EveryChangeIsOnDiskAtOnce) {
    test::TempDir dir;
    const auto file = dir / "prefs.json";
    FilePrefs prefs(file, GameIdentity::PrefsFormat());
    EXPECT_EQ(P::ScalePercent(prefs), 100);
    EXPECT_FALSE(P::HighContrast(prefs));
    EXPECT_FALSE(P::ReducedMotion(prefs));

    P::SetScalePercent(prefs, 90);
    EXPECT_EQ(P::ScalePercent(FilePrefs(file, GameIdentity::PrefsFormat())), 90);
    P::SetHighContrast(prefs, true);
    EXPECT_TRUE(P::HighContrast(FilePrefs(file, GameIdentity::PrefsFormat())));
    P::SetReducedMotion(prefs, true);
    EXPECT_TRUE(P::ReducedMotion(FilePrefs(file, GameIdentity::PrefsFormat())));
    P::SetHighContrast(prefs, false);
    // A single fresh store for the last three checks shows that switching contrast off rewrote the
    // file without losing the motion flag or the 90.
    const FilePrefs reread(file, GameIdentity::PrefsFormat());
    EXPECT_FALSE(P::HighContrast(reread));
    EXPECT_TRUE(P::ReducedMotion(reread));
    EXPECT_EQ(P::ScalePercent(reread), 90);
}

TEST(ReadabilityPrefs, OnlyTheOfferedStepsAreTaken) {
    MemoryPrefs prefs;
    P::SetScalePercent(prefs, 90);
    // 74 is just below the lowest step, while 80 and 110 fall between steps. The check must come
    // before the write, or the 90 would be gone after the throw.
    for (int bad : {0, 74, 80, 110, 175, 1000, -100}) {
        EXPECT_THROW(P::SetScalePercent(prefs, bad), std::invalid_argument) << bad;
        EXPECT_EQ(P::ScalePercent(prefs), 90) << "kept after " << bad;
    }
    // A hand-edited file with a size outside the steps reads as 100 %.
    prefs.SetInt(P::kScalePref, 300);
    EXPECT_EQ(P::ScalePercent(prefs), 100);
}

TEST(ReadabilityPrefs, StepsGoOneAtATimeAndStopAtTheEnds) {
    MemoryPrefs prefs;
    struct Case {
        int from, direction, to;
    } cases[] = {{75, 1, 90}, {90, 1, 100}, {100, 1, 125}, {125, 1, 150}, {150, 1, 150},
                 {150, -1, 125}, {100, -1, 90}, {90, -1, 75}, {75, -1, 75}};
    for (const Case& c : cases) {
        P::SetScalePercent(prefs, c.from);
        EXPECT_EQ(P::StepScale(prefs, c.direction), c.to) << c.from << " by " << c.direction;
        EXPECT_EQ(P::ScalePercent(prefs), c.to);
    }
}

}  // namespace
}  // namespace drift
