/*
 * Registers methods of a scene component and plain functions under dotted names, then calls them
 * with typed command lines as the console would. A line is split into words, the first picks the
 * operation, and the rest are checked against its parameters before it runs and its result becomes
 * JSON. Error texts are compared whole, so their wording is part of what is tested. The scene owns
 * the component, and the tests look at it directly to see whether a call took effect.
 */
#include "console/OperationRegistry.h"

#include <gtest/gtest.h>

#include "platform/engine/Scene.h"

namespace drift {
namespace {

using nlohmann::json;

// Coin has no ConsoleEnumNames, so its parameters show as int and are given as numbers; Metal has
// names and accepts either.
enum class Coin { Gold, Gems };
enum class Metal { Iron, Gold, Platinum };

}  // namespace

// A specialization cannot be declared inside the unnamed namespace, so that namespace is closed
// here and reopened below. The names stand in order of enum value: Platinum is at index 2, its
// value.
template <>
struct ConsoleEnumNames<Metal> {
    static constexpr std::string_view names[] = {"Iron", "Gold", "Platinum"};
};

namespace {

class Ledger : public Component {
public:
    // Each argument leaves its own trace: the amount in a total, the coin in which total grew, the
    // flag in lastVisually.
    void Add(double amount, Coin coin, bool visually) {
        (coin == Coin::Gold ? gold : gems) += amount;
        lastVisually = visually;
    }
    double Get(Coin coin) const { return coin == Coin::Gold ? gold : gems; }
    std::string Label(const std::string& prefix, int32_t times) const {
        std::string s;
        for (int i = 0; i < times; ++i) s += prefix;
        return s;
    }
    static std::string Format(double v) { return "<" + std::to_string(int(v)) + ">"; }

    double gold = 0, gems = 0;
    bool lastVisually = false;
};

class OperationRegistryTest : public ::testing::Test {
protected:
    // Five operations are registered before each test: three methods that need a Ledger in the
    // scene, and a static function and a lambda that do not.
    void SetUp() override {
        ledger = scene.CreateObject("Ledger")->AddComponent<Ledger>();
        ops.RegisterMethod("Ledger.Add", &Ledger::Add, {"amount", "coin", "visually"});
        ops.RegisterMethod("Ledger.Get", &Ledger::Get, {"coin"});
        ops.RegisterMethod("Ledger.Label", &Ledger::Label, {"prefix", "times"});
        ops.RegisterFunction("Ledger.Format", &Ledger::Format, {"value"});
        ops.RegisterFunction("Ledger.Half", [](double v) { return v / 2; }, {"value"});
    }
    // The first word is the operation's name and is removed, so argument 1 is the word after it.
    // "call " plus the name is the prefix seen in the argument errors. The line must hold at least
    // one word, since front() is taken unchecked.
    json Call(const std::string& line) {
        auto words = ConsoleTokenizer::Split(line);
        std::string name = words.front().text;
        words.erase(words.begin());
        return ops.Call(name, ConsoleArgs("call " + name, std::move(words)));
    }
    // Only ConsoleError is caught, so another exception type fails the test. A call that succeeds
    // gives "(no error)", which matches no expected message.
    std::string ErrorOf(const std::string& line) {
        try {
            Call(line);
        } catch (const ConsoleError& e) {
            return e.what();
        }
        return "(no error)";
    }

    Scene scene;
    Ledger* ledger = nullptr;
    OperationRegistry ops;
};

TEST_F(OperationRegistryTest, TypedOperationsReachTheScenesInstance) {
    EXPECT_EQ(Call("Ledger.Add 12.5 0 true"), json(nullptr));  // void gives null
    EXPECT_EQ(ledger->gold, 12.5);
    EXPECT_TRUE(ledger->lastVisually);
    Call("Ledger.Add 3 1 false");
    EXPECT_EQ(Call("Ledger.Get 1"), json(3.0));
    EXPECT_EQ(Call("Ledger.Label \"a b\" 2"), json("a ba b"));
    EXPECT_EQ(Call("Ledger.Format 41"), json("<41>"));
    EXPECT_EQ(Call("Ledger.Half 3"), json(1.5));
    ops.RegisterFunction("Ledger.Point", [](float x) { return Vec2{x, -2}; }, {"x"});
    EXPECT_EQ(Call("Ledger.Point 0.1"), (json{0.1, -2.0}));  // floats by their shortest text
    ops.RegisterFunction("Ledger.Ratio", [](double a, double b) { return a / b; }, {"a", "b"});
    EXPECT_EQ(Call("Ledger.Ratio 0 0"), json("NaN"));
}

// The cases run from an unknown owner through an unknown member and a wrong count to a wrong kind
// for each parameter. The suggested names are sorted, not in the order SetUp registered them.
TEST_F(OperationRegistryTest, RefusesUnknownNamesCountsAndKindsBeforeRunning) {
    const std::pair<std::string, std::string> cases[] = {
        {"Nope.Thing", "call: unknown operation \"Nope.Thing\""},
        {"Ledger.Ad 1", "call: unknown operation \"Ledger.Ad\" (Ledger has Add, Format, Get, Half, Label)"},
        {"Ledger.Add 1 0",
         "call Ledger.Add: expected 3 arguments (amount:number coin:int visually:bool), got 2"},
        {"Ledger.Add lots 0 true",
         "call Ledger.Add: argument 1 (amount): expected a number, got text \"lots\""},
        {"Ledger.Add 1 0.5 true", "call Ledger.Add: argument 2 (coin): expected an integer, got 0.5"},
        {"Ledger.Add 1 0 1", "call Ledger.Add: argument 3 (visually): expected true or false, got 1"},
    };
    for (const auto& [line, message] : cases) EXPECT_EQ(ErrorOf(line), message) << line;
    EXPECT_EQ(ledger->gold, 0);  // nothing ran half-way
}

TEST_F(OperationRegistryTest, NamesTheMissingInstance) {
    // The methods were registered while the Ledger existed, so the error shows that the instance
    // is looked up at each call. The ledger pointer must not be used after this line.
    scene.DestroyImmediate(&ledger->gameObject());
    EXPECT_EQ(ErrorOf("Ledger.Get 0"), "call Ledger.Get: there is no Ledger in the scene");
    EXPECT_EQ(Call("Ledger.Format 2"), json("<2>"));  // static operations need no instance
}

TEST_F(OperationRegistryTest, SignaturesListParametersAndResult) {
    EXPECT_EQ(ops.Find("Ledger.Add")->Signature(), "Ledger.Add amount:number coin:int visually:bool -> null");
    EXPECT_EQ(ops.Find("Ledger.Label")->Signature(), "Ledger.Label prefix:text times:int -> text");
    ASSERT_EQ(ops.List().size(), 5u);
    EXPECT_EQ(ops.List().front()->name, "Ledger.Add");
}

// A name needs exactly one dot and may be registered once, a method needs a name for each
// parameter, and an optional parameter may not come before a required one.
TEST_F(OperationRegistryTest, RegistrationMistakesThrow) {
    auto fn = [](const ConsoleArgs&) { return json(); };
    EXPECT_THROW(ops.Register("NoDot", {}, fn), std::logic_error);
    EXPECT_THROW(ops.Register("A.B.C", {}, fn), std::logic_error);
    EXPECT_THROW(ops.Register("Ledger.Add", {}, fn), std::logic_error);
    EXPECT_THROW(ops.RegisterMethod("Ledger.Other", &Ledger::Get, {}), std::logic_error);  // one name missing
    EXPECT_THROW(ops.Register("A.B", {{"x", ConsoleKind::Int, true}, {"y", ConsoleKind::Int, false}}, fn),
                 std::logic_error);
}

TEST_F(OperationRegistryTest, OptionalParametersMayBeLeftOut) {
    // The function must check size() before reading an optional argument. "4" gives 4 + 1 = 5 by
    // the default step, and "4 10" gives 14.
    ops.Register(
        "Ledger.Count", {{"from", ConsoleKind::Int}, {"step", ConsoleKind::Int, true}},
        [](const ConsoleArgs& a) { return json(a.Int(0, "from") + (a.size() > 1 ? a.Int(1, "step") : 1)); });
    EXPECT_EQ(Call("Ledger.Count 4"), json(5));
    EXPECT_EQ(Call("Ledger.Count 4 10"), json(14));
    EXPECT_EQ(ErrorOf("Ledger.Count"),
              "call Ledger.Count: expected 1 to 2 arguments (from:int [step:int]), got 0");
}

TEST_F(OperationRegistryTest, NamedEnumsReadByNameOrNumberAndRefuseOthers) {
    ops.RegisterFunction("Ledger.Metal", [](Metal m) { return int32_t(m) * 10; }, {"metal"});
    EXPECT_EQ(ops.Find("Ledger.Metal")->Signature(), "Ledger.Metal metal:name|int -> int");
    EXPECT_EQ(Call("Ledger.Metal Platinum"), json(20));
    EXPECT_EQ(Call("Ledger.Metal gold"), json(10));  // any case
    EXPECT_EQ(Call("Ledger.Metal 0"), json(0));
    const std::string expected = "call Ledger.Metal: argument 1 (metal): expected one of Iron, Gold, Platinum (or 0 to 2), ";
    EXPECT_EQ(ErrorOf("Ledger.Metal 3"), expected + "got 3");
    EXPECT_EQ(ErrorOf("Ledger.Metal -1"), expected + "got -1");
    EXPECT_EQ(ErrorOf("Ledger.Metal 1.5"), expected + "got 1.5");
    EXPECT_EQ(ErrorOf("Ledger.Metal Tin"), expected + "got text \"Tin\"");
    // Quotes make the word text, so "1" is looked up as a name and refused, though a bare 1 would
    // be Gold.
    EXPECT_EQ(ErrorOf("Ledger.Metal \"1\""), expected + "got text \"1\"");
}

TEST_F(OperationRegistryTest, WideIntegersAndFixedArrays) {
    ops.RegisterFunction("Ledger.Twice", [](int64_t n) { return n * 2; }, {"n"});
    ops.RegisterFunction("Ledger.Split", [](double v) { return std::array<double, 2>{v / 4, v * 3 / 4}; }, {"value"});
    // 3000000000 is above the int32 limit of 2147483647, so this passes only if the full 64-bit
    // value is carried both ways.
    EXPECT_EQ(Call("Ledger.Twice 3000000000"), json(6000000000));
    EXPECT_EQ(ErrorOf("Ledger.Twice 2.5"),
              "call Ledger.Twice: argument 1 (n): expected a whole number from -2^53 to 2^53, got 2.5");
    EXPECT_EQ(ErrorOf("Ledger.Twice 1e300"),
              "call Ledger.Twice: argument 1 (n): expected a whole number from -2^53 to 2^53, got 1e300");
    // 8 splits into 8 / 4 = 2 and 8 * 3 / 4 = 6, and the fixed array becomes a JSON array in the
    // same order.
    EXPECT_EQ(Call("Ledger.Split 8"), (json{2.0, 6.0}));
}

}  // namespace
}  // namespace drift
