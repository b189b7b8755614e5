/*
 * Redeems cheat codes through the popup's input field and checks what a code pays, what it records
 * and what it shows. The fixture wires an input field and a button to CheatCodes, and Enter types
 * a text, submits it and waits until the bursts have landed, since gold and gems are paid on
 * arrival. Codes for one use go into usedCodes, which is saved as a comma-separated string, so the
 * later tests check that damaged lists are repaired on loading and that the catalogue refuses
 * codes that could not be stored that way.
 */
#include "rewards/CheatCodes.h"

#include <gtest/gtest.h>

#include "core/CurrencyController.h"
#include "core/FieldIncomeStatics.h"
#include "core/IScreen.h"
#include "core/MessageLine.h"
#include "core/SaveDictionary.h"
#include "platform/content/ContentReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "rewards/AugmentManager.h"
#include "rewards/CheatCodeCatalogue.h"
#include "rewards/CoinBurster.h"
#include "rewards/LuckyBoxManager.h"
#include "scene/SceneContent.h"
#include "support/Bursts.h"

namespace drift {
namespace {

struct FakeScreen : IScreen {
    bool open = false;
    void Open() override { open = true; }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
};

// Builds a code whose single action pays gems, so a test can read its effect from the gem balance.
CheatCode Code(std::string text, bool reusable, int gems) {
    CheatCode c;
    c.code = std::move(text);
    c.reuseable = reusable;
    RewardAction a;
    a.kind = RewardAction::Kind::AddGems;
    a.gems = gems;
    c.onTrigger = {a};
    return c;
}

struct CheatCodesFixture : ::testing::Test {
    Scene scene;
    CurrencyController* ledger = nullptr;
    LuckyBoxManager* boxes = nullptr;
    AugmentManager* augments = nullptr;
    CheatCodes* codes = nullptr;
    InputField* input = nullptr;
    Button* submit = nullptr;
    Text* errorText = nullptr;
    FakeScreen popup, errorPopup;
    std::vector<std::string> messages;

    // Every box granted so far: the one on screen, then those waiting (the newest last).
    std::vector<Tier> Granted() const {
        std::vector<Tier> all;
        // The box on screen is not in the queue, so counting the queue alone would miss the first
        // box granted.
        if (boxes->Showing()) all.push_back(boxes->currentTier);
        all.insert(all.end(), boxes->boxQueue.begin(), boxes->boxQueue.end());
        return all;
    }

    void Build(std::vector<CheatCode> table) {
        scene.Build([&] {
            GameObject* m = scene.CreateObject("Managers");
            ledger = m->AddComponent<CurrencyController>();
            // Keeps new-player gold out of the balances.
            ledger->wasLoaded = true;
            test::WithShippedBursts(m->AddComponent<CoinBurster>());
            boxes = m->AddComponent<LuckyBoxManager>();
            std::vector<LuckyBoxTemplate> kinds;
            // One kind for each tier from 0 to 4, so a code can grant a box of any of them.
            for (int t = 0; t <= 4; ++t) kinds.push_back({Tier(t), "luckybox", {1}, {1, 0, 0, 0, 0}});
            boxes->SetTemplates(std::move(kinds));
            augments = m->AddComponent<AugmentManager>();
            codes = m->AddComponent<CheatCodes>();
            codes->cheatCodes = std::move(table);
            GameObject* ui = scene.CreateObject("Popup");
            input = scene.CreateObject("Input", ui)->AddComponent<InputField>();
            submit = scene.CreateObject("Submit", ui)->AddComponent<Button>();
            errorText = scene.CreateObject("Error", ui)->AddComponent<Text>();
            codes->codeInput = input;
            codes->submitButton = submit;
            codes->cheatPopup = &popup;
            codes->errorPopup = &errorPopup;
            codes->errorText = errorText;
            // Typing reaches the codes through UpdateInput, which switches the button on or off,
            // and a click reaches them through Submit.
            input->onValueChanged.Subscribe([this](const std::string& t) { codes->UpdateInput(t); });
            submit->AddListener([this] { codes->Submit(); });
        });
        // A fixed income gives gold rewards a known size: the 72000 expected from GOLDRUSH is 7200
        // seconds at 10 per second.
        scene.Statics<FieldIncomeStatics>().totalGoldPerSecond = [] { return 10.0; };
        MessageLine::Of(scene).OnDisplay.Subscribe([this](const std::string& t) { messages.push_back(t); });
        codes->LoadDefault();
        scene.Step(0, 0);
    }
    double Gems() { return ledger->GetCurrency(CurrencyType::Diamonds); }
    // Calls Submit directly instead of clicking, because the button is off for an empty field and
    // the NoCode error could not be reached through it.
    CheatCodes::CodeError Enter(const std::string& text) {
        codes->OpenCheatMenu();
        input->SetText(text);
        const CheatCodes::CodeError error = codes->Submit();
        // Gold and gems fly to their counters and are paid when they land.
        EXPECT_GE(test::UntilBurstsLand(scene), 0) << text;
        return error;
    }
};

// Every shipped code does what it says once; the reusable one does it every time.
TEST_F(CheatCodesFixture, EveryShippedCodeRunsItsActions) {
    const CheatCodeCatalogue shipped = CheatCodeCatalogue::LoadFile(SceneContent::DefaultDataDir() + "/codes.json");
    ASSERT_GE(shipped.codes.size(), 5u);
    Build(shipped.codes);
    codes->errorMessages = shipped.errorMessages;
    struct Case {
        const char* code;
        double gems, gold;
        size_t boxes;
        int capacityUncommon;
        size_t messages;
    };
    const Case cases[] = {
        {"WELCOME", 25, 0, 0, 0, 0},  {"GOLDRUSH", 15, 72000, 0, 0, 0}, {"LUCKYSTAR", 0, 0, 1, 0, 0},
        {"WIDEHOLDS", 0, 0, 0, 1, 0}, {"Drift2026", 50, 0, 1, 0, 0},   {"FLYSAFE", 0, 0, 0, 0, 1},
    };
    // A code added to the shipped file fails here until it gets a row above.
    ASSERT_EQ(std::size(cases), shipped.codes.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Balances and boxes carry over from row to row, so each row compares with the values from
        // just before its code.
        const double gems = Gems(), gold = ledger->GetCurrency(CurrencyType::Gold);
        const size_t granted = Granted().size();
        messages.clear();
        const int capacity = augments->GetCount(AugmentEffect::Capacity, Tier::Uncommon);
        EXPECT_EQ(Enter(c.code), CheatCodes::CodeError::NoError);
        EXPECT_EQ(Gems() - gems, c.gems);
        EXPECT_DOUBLE_EQ(ledger->GetCurrency(CurrencyType::Gold) - gold, c.gold);
        EXPECT_EQ(Granted().size() - granted, c.boxes);
        EXPECT_EQ(augments->GetCount(AugmentEffect::Capacity, Tier::Uncommon) - capacity, c.capacityUncommon);
        EXPECT_EQ(messages.size(), c.messages);
        EXPECT_FALSE(popup.open);
    }
    // FLYSAFE is reusable and so is missing; the others stand in the order they were entered.
    EXPECT_EQ(codes->SaveUsedCodes(), "WELCOME,GOLDRUSH,LUCKYSTAR,WIDEHOLDS,Drift2026");
    // A second round over the same codes: those on the list are refused, the reusable one runs
    // again.
    for (const Case& c : cases) {
        const bool reusable = std::string(c.code) == "FLYSAFE";
        EXPECT_EQ(Enter(c.code), reusable ? CheatCodes::CodeError::NoError : CheatCodes::CodeError::CodeUsed) << c.code;
    }
}

TEST_F(CheatCodesFixture, TheThreeErrorsShowTheirMessagesAndChangeNothing) {
    const CheatCodeCatalogue shipped = CheatCodeCatalogue::LoadFile(SceneContent::DefaultDataDir() + "/codes.json");
    Build({Code("GIFT", false, 10)});
    codes->errorMessages = shipped.errorMessages;
    // Uses the code up first, which leaves 10 gems and one list entry that no row below may
    // change.
    ASSERT_EQ(Enter("GIFT"), CheatCodes::CodeError::NoError);
    struct Case {
        const char* typed;
        CheatCodes::CodeError error;
        const char* message;
    };
    // The typed text must match exactly: another case, a trailing space or two codes joined by a
    // comma are all invalid, and only the exact GIFT is recognised as used.
    const Case cases[] = {
        {"", CheatCodes::CodeError::NoCode, "Please enter a code and try again"},
        {"NOPE", CheatCodes::CodeError::InvalidCode, "Invalid code!\nCheck your code and try again."},
        {"gift", CheatCodes::CodeError::InvalidCode, "Invalid code!\nCheck your code and try again."},
        {"GIFT ", CheatCodes::CodeError::InvalidCode, "Invalid code!\nCheck your code and try again."},
        {"GIFT,GIFT", CheatCodes::CodeError::InvalidCode, "Invalid code!\nCheck your code and try again."},
        {"GIFT", CheatCodes::CodeError::CodeUsed, "Code has already been used!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The popup and its text outlive a row, so they are reset to keep the last error from
        // passing for this one.
        errorPopup.open = false;
        errorText->SetText("");
        EXPECT_EQ(Enter(c.typed), c.error);
        EXPECT_TRUE(errorPopup.open);
        EXPECT_EQ(errorText->text, c.message);
        EXPECT_EQ(input->text(), "") << "the input is cleared";
        EXPECT_FALSE(submit->interactable) << "an empty input cannot be submitted";
        EXPECT_EQ(Gems(), 10);
        EXPECT_EQ(codes->usedCodes, std::vector<std::string>{"GIFT"});
    }
}

TEST_F(CheatCodesFixture, AReusableCodeRunsEveryTimeAndIsNeverRecorded) {
    Build({Code("DAILY", true, 3), Code("ONCE", false, 5)});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Enter("DAILY"), CheatCodes::CodeError::NoError);
    // Three uses at 3 gems each; ONCE below adds 5 and makes 14.
    EXPECT_EQ(Gems(), 9);
    EXPECT_TRUE(codes->usedCodes.empty());
    SaveDictionary saved;
    codes->Save(saved);
    // The tag is written even with nothing to record, as an empty string.
    ASSERT_NE(saved.Find(CheatCodes::kTag), nullptr);
    EXPECT_EQ(std::get<std::string>(*saved.Find(CheatCodes::kTag)), "");
    // The button, as the player presses it: off for an empty field, on once something is typed.
    codes->OpenCheatMenu();
    EXPECT_TRUE(popup.open);
    EXPECT_FALSE(submit->interactable);
    input->SetText("ONCE");
    EXPECT_TRUE(submit->interactable);
    EXPECT_TRUE(submit->Click());
    ASSERT_GE(test::UntilBurstsLand(scene), 0);
    EXPECT_EQ(Gems(), 14);
    EXPECT_FALSE(submit->Click()) << "cleared after a redeem";
    EXPECT_EQ(codes->usedCodes, std::vector<std::string>{"ONCE"});
}

TEST_F(CheatCodesFixture, TheUsedListRoundTripsAndJunkIsDroppedWithALogLine) {
    Build({Code("A", false, 1), Code("B", false, 1), Code("R", true, 1)});
    // OLD is not in the table. It must survive saving and loading, or a code that returns to the
    // content could be redeemed again.
    codes->usedCodes = {"A", "OLD", "B"};
    SaveDictionary saved;
    codes->Save(saved);
    SaveData data;
    for (const auto& [tag, value] : saved.Entries()) data.Set(tag, value);
    EXPECT_EQ(std::get<std::string>(*data.Find("usedCheats")), "A,OLD,B");
    codes->usedCodes.clear();
    codes->Load(SaveDataWrapper(data));
    EXPECT_EQ(codes->usedCodes, (std::vector<std::string>{"A", "OLD", "B"})) << "a code the content lost stays recorded";

    struct Case {
        SaveValue saved;
        std::vector<std::string> used;
        bool warned;
    };
    // From ,A,,A,R,B, the empty parts, the second A and the reusable R are dropped, which leaves A
    // and B. A number instead of a string gives an empty list.
    const Case cases[] = {
        {std::string(""), {}, false},
        {std::string(",A,,A,R,B,"), {"A", "B"}, true},
        {std::string("R"), {}, true},  // a reusable code in the list would be refused as used
        {int32_t(7), {}, true},
        {std::string("A"), {"A"}, false},
    };
    for (const Case& c : cases) {
        data.Set("usedCheats", c.saved);
        // An entry under another tag, to show that a damaged list does not make Load touch the
        // rest of the save.
        data.Set("otherTag", std::string("kept"));
        const size_t before = scene.log().Lines().size();
        SaveDamageReport damage;
        codes->Load(SaveDataWrapper(data, &damage));
        EXPECT_EQ(codes->usedCodes, c.used);
        // The log keeps the lines of earlier rows, so the test looks for growth rather than for
        // any line.
        EXPECT_EQ(scene.log().Lines().size() > before, c.warned);
        EXPECT_EQ(damage.Empty(), !c.warned);
        EXPECT_EQ(std::get<std::string>(*data.Find("otherTag")), "kept");
    }
    // After junk: the clean codes work as before.
    data.Set("usedCheats", std::string(",A,,R"));
    // Loads without a damage report this time; the repaired list must work all the same.
    codes->Load(SaveDataWrapper(data));
    EXPECT_EQ(Enter("A"), CheatCodes::CodeError::CodeUsed);
    EXPECT_EQ(Enter("R"), CheatCodes::CodeError::NoError);
    EXPECT_EQ(Enter("B"), CheatCodes::CodeError::NoError);
    // A comes from the save and B was redeemed just now; R ran but is not recorded.
    EXPECT_EQ(codes->SaveUsedCodes(), "A,B");
}

TEST(CheatCodeCatalogue, RefusesCodesThatWouldBreakTheSavedList) {
    const std::string messages =
        R"("messages": {"NoCode": "a", "InvalidCode": "b", "CodeUsed": "c"})";
    struct Case {
        std::string codes;
        const char* path;
    };
    // The second row's code has 33 characters, which is too long. The comma is refused because it
    // separates codes in the saved list. Of two equal codes the second is reported, hence
    // /codes/1.
    const Case cases[] = {
        {R"([{"code": "", "onTrigger": [{"kind": "AddGems", "gems": 1}]}])", "/codes/0/code"},
        {R"([{"code": "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", "onTrigger": [{"kind": "AddGems", "gems": 1}]}])", "/codes/0/code"},
        {R"([{"code": "A\nB", "onTrigger": [{"kind": "AddGems", "gems": 1}]}])", "/codes/0/code"},
        {R"([{"code": "A,B", "onTrigger": [{"kind": "AddGems", "gems": 1}]}])", "/codes/0/code"},
        {R"([{"code": "A", "onTrigger": [{"kind": "AddGems", "gems": 1}]}, {"code": "A", "onTrigger": [{"kind": "AddGems", "gems": 1}]}])", "/codes/1/code"},
        {R"([{"code": "A", "onTrigger": []}])", "/codes/0/onTrigger"},
        {R"([{"code": "A", "onTrigger": [{"kind": "AddGems", "gems": 0}]}])", "/codes/0/onTrigger/0/gems"},
        {R"([{"code": "A", "reusable": true, "onTrigger": [{"kind": "AddGems", "gems": 1}]}])", "/codes/0"},
        {R"([{"code": "A", "onTrigger": [{"kind": "Teleport"}]}])", "/codes/0/onTrigger/0/kind"},
    };
    for (const Case& c : cases) {
        try {
            // Wraps the codes in an otherwise complete document, so that a refusal can come only
            // from them.
            CheatCodeCatalogue::FromJson(nlohmann::json::parse("{" + messages + R"(, "codes": )" + c.codes + "}"), "data/codes.json");
            ADD_FAILURE() << "accepted " << c.codes;
        } catch (const ContentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("data/codes.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.path), std::string::npos) << message;
        }
    }
    // The same file with a clean code reads.
    const CheatCodeCatalogue ok = CheatCodeCatalogue::FromJson(
        nlohmann::json::parse("{" + messages + R"(, "codes": [{"code": "A B", "onTrigger": [{"kind": "AddGems", "gems": 1}]}]})"),
        "data/codes.json");
    ASSERT_EQ(ok.codes.size(), 1u);
    // InvalidCode is the second message in the JSON yet sits at index 2, not 1, so positions in
    // the file must not be used as indexes.
    EXPECT_EQ(ok.errorMessages[2], "b");
}

}  // namespace
}  // namespace drift
