#include "ui/NumberNotation.h"

#include <gtest/gtest.h>

#include <regex>

#include "core/CurrencyController.h"
#include "field/GameManager.h"
#include "fleet/ShipManager.h"
#include "platform/services/Services.h"
#include "platform/widgets/Text.h"
#include "rewards/NumberCounterUpper.h"
#include "ui/UIScreen.h"
#include "scene/PlayerDriver.h"

namespace drift {
namespace {

using test::PlayerDriver;

const std::string kRow = "Canvas/Screens/OptionsScreen/Notation";

bool ShowsScientific(PlayerDriver& p) {
    return p.Find(kRow + "/Switch/Scientific")->activeSelf() && !p.Find(kRow + "/Switch/Suffix")->activeSelf();
}

TEST(NumberNotation, FormatsAmountsInTheChosenForm) {
    struct Case {
        double value;
        const char* suffix;
        const char* scientific;
    };
    const Case cases[] = {{0, "0", "0"},
                          {999, "999", "999"},
                          {1234, "1.23k", "1,234"},
                          {45600, "45.6k", "4.56e4"},
                          {1234567, "1.23m", "1.23e6"},
                          {7.5e12, "7.5t", "7.50e12"},
                          {1e15, "1A", "1.00e15"}};
    PlayerDriver p;
    NumberNotation* n = NumberNotation::Instance();
    ASSERT_TRUE(n);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        n->SetScientific(false);
        EXPECT_EQ(CurrencyController::FormatToString(c.value), c.suffix);
        n->SetScientific(true);
        EXPECT_EQ(CurrencyController::FormatToString(c.value), c.scientific);
    }
}

// The options row flips the form and writes the preference at once; a new start over the same
// preferences formats in that form from its first text.
TEST(NumberNotation, TheChoiceIsAPreferenceWrittenAtOnceAndReadAtStart) {
    MemoryPrefs kept;
    {
        PlayerDriver p;
        auto& prefs = *p.scene.services().prefs;
        EXPECT_EQ(NumberNotation::Instance()->StoredPreference(), -1);
        EXPECT_FALSE(NumberNotation::Instance()->Scientific());
        p.Press("Canvas/HUD/OptionsButton");
        p.scene.Advance(1);
        EXPECT_FALSE(ShowsScientific(p));
        p.Press(kRow + "/Switch");
        EXPECT_EQ(prefs.GetInt(NumberNotation::kPref, -1), 1);
        EXPECT_TRUE(ShowsScientific(p));
        EXPECT_EQ(CurrencyController::FormatToString(45600), "4.56e4");
        p.Press(kRow + "/Switch");
        EXPECT_EQ(prefs.GetInt(NumberNotation::kPref, -1), 0);
        EXPECT_FALSE(ShowsScientific(p));
        p.Press(kRow + "/Switch");
        kept.Replace(dynamic_cast<MemoryPrefs&>(prefs).Values());
    }
    PlayerDriver again(7, kept);
    Scene& scene = again.scene;
    Scene::ActiveScope active(scene);
    EXPECT_TRUE(NumberNotation::Instance()->Scientific());
    EXPECT_EQ(CurrencyController::FormatToString(45600), "4.56e4");
}

// The gold counter at rest (no roll running) takes the new form at once too.
TEST(NumberNotation, TheGoldCounterAtRestTakesTheNewForm) {
    PlayerDriver p;
    p.ledger().AddCurrency(5e6, CurrencyType::Gold, true);
    NumberCounterUpper* counter = p.scene.Instance<NumberCounterUpper>();
    ASSERT_TRUE(counter && counter->outputText);
    ASSERT_GE(p.RunUntil([&] { return counter->lerp >= 1; }, 60), 0);  // the roll has settled
    const std::string suffix = counter->outputText->text;
    EXPECT_EQ(suffix.back(), 'm');
    NumberNotation::Instance()->SetScientific(true);
    EXPECT_EQ(counter->outputText->text, CurrencyController::GetScientificFormat(counter->current));
    EXPECT_NE(counter->outputText->text.find('e'), std::string::npos);
    NumberNotation::Instance()->SetScientific(false);
    EXPECT_EQ(counter->outputText->text, suffix);
}

// Every amount already on screen takes the new form: under each screen in turn, no text shown after
// the switch still holds a suffix amount ("1.23k", "45m"), and switching back brings them back.
TEST(NumberNotation, ChangingItRedoesTheAmountsAlreadyShown) {
    PlayerDriver p;
    GameManager& gm = p.game();
    p.ledger().EnsureGold(5e9);
    p.ledger().AddCurrency(2500, CurrencyType::Diamonds, false);
    gm.ScanAsteroid(gm.GetAsteroid(1));
    p.scene.Advance(16);
    gm.BuildOutpost(1);
    p.scene.Instance<ShipManager>()->Purchase(0);
    p.scene.Advance(2);

    const std::regex suffixAmount(R"((^|[^0-9A-Za-z.,])[0-9]+(\.[0-9]+)?(k|m|b|t|[A-Z]{1,2})($|[^0-9A-Za-z]))");
    const std::regex scientificAmount(R"([0-9]\.[0-9]{2}e[0-9]+|[0-9],[0-9]{3})");
    auto shown = [&](const std::regex& form) {
        std::vector<std::string> found;
        for (const auto& root : p.scene.Roots()) {
            std::vector<Text*> texts;
            root->GetComponentsInChildren<Text>(texts, false);
            for (const Text* t : texts) {
                const std::string path = t->gameObject().Path(), text = t->PlainText();
                // Not amounts: a rock's distance in metres, the plot's minutes before now.
                if (text.rfind("DISTANCE: ", 0) == 0 || path.find("StatisticsScreen/XLabel") != std::string::npos) continue;
                if (std::regex_search(text, form)) found.push_back(path + ": " + text);
            }
        }
        return found;
    };
    // The HUD and the field's panels under each screen in turn.
    std::vector<UIScreen*> screens;
    p.Find("Canvas/Screens")->GetComponentsInChildren<UIScreen>(screens, true);
    for (UIScreen* screen : screens) {
        SCOPED_TRACE(screen->gameObject().Path());
        screen->Open();
        p.scene.Advance(1);
        const std::vector<std::string> before = shown(suffixAmount);
        EXPECT_FALSE(before.empty());  // the gold counter and the gem label at least

        NumberNotation::Instance()->SetScientific(true);
        p.scene.Step(1.0f / 60);
        EXPECT_EQ(shown(suffixAmount), std::vector<std::string>{});
        EXPECT_FALSE(shown(scientificAmount).empty());

        NumberNotation::Instance()->SetScientific(false);
        p.scene.Step(1.0f / 60);
        EXPECT_EQ(shown(scientificAmount), std::vector<std::string>{});
        EXPECT_EQ(shown(suffixAmount), before);
        screen->CloseInstant();
        p.scene.Advance(1);
    }
}

}  // namespace
}  // namespace drift
