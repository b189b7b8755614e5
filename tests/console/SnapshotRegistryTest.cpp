/*
 * Builds registries from small lambdas and checks how their results join into one JSON object, and
 * that a section which throws, gives the wrong kind of value or sets a taken key is named in the
 * error.
 */
#include "console/SnapshotRegistry.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "console/ConsoleError.h"

namespace drift {
namespace {

using nlohmann::json;

TEST(SnapshotRegistry, NamedSectionsAndMergedFieldsMakeOneObject) {
    SnapshotRegistry reg;
    // Fields from AddFields land at the top level, while Add puts its value under the section's
    // name.
    reg.AddFields("currency", [] { return json{{"gold", 5.5}, {"gems", 2}}; });
    reg.Add("station", [] { return json{{"target", 3}}; });
    EXPECT_EQ(reg.Snapshot(), (json{{"gold", 5.5}, {"gems", 2}, {"station", {{"target", 3}}}}));
    EXPECT_EQ(reg.Names(), (std::vector<std::string>{"currency", "station"}));
}

TEST(SnapshotRegistry, FailingOrClashingSectionsAreNamed) {
    // Turns only a ConsoleError into text; another kind of exception would escape and fail the
    // test.
    auto errorOf = [](SnapshotRegistry& reg) -> std::string {
        try {
            reg.Snapshot();
        } catch (const ConsoleError& e) {
            return e.what();
        }
        return "(no error)";
    };
    SnapshotRegistry clash;
    clash.Add("gold", [] { return json(1); });
    clash.AddFields("currency", [] { return json{{"gold", 2}}; });
    EXPECT_EQ(errorOf(clash),
              "state: section \"currency\" sets \"gold\", which section \"gold\" already set");

    SnapshotRegistry throws;
    throws.Add("fleet", []() -> json { throw std::runtime_error("no catalogue"); });
    EXPECT_EQ(errorOf(throws), "state: section \"fleet\": no catalogue");

    SnapshotRegistry notObject;
    notObject.AddFields("currency", [] { return json(3); });
    EXPECT_EQ(errorOf(notObject), "state: section \"currency\" gave number instead of fields");

    SnapshotRegistry reg;
    reg.Add("a", [] { return json(); });
    // A name already taken, or "ok", is refused on adding, before a snapshot is asked for.
    EXPECT_THROW(reg.Add("a", [] { return json(); }), std::logic_error);
    EXPECT_THROW(reg.Add("ok", [] { return json(); }), std::logic_error);
}

}  // namespace
}  // namespace drift
