/*
 * Checks that SharedLibrary reports a missing library or symbol by a null result and a Problem()
 * text naming it.
 */
#include "frontend/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

namespace drift {
namespace {

TEST(SharedLibrary, AMissingLibraryIsNotLoadedAndTheProblemNamesIt) {
    SharedLibrary library("libdrift-no-such-library.so.1");
    EXPECT_FALSE(library.Loaded());
    EXPECT_NE(library.Problem().find("libdrift-no-such-library.so.1"), std::string::npos) << library.Problem();
    EXPECT_EQ(library.Find<void()>("anything"), nullptr);
}

TEST(SharedLibrary, FindsAFunctionAndNamesAMissingSymbol) {
    SharedLibrary library("libc.so.6");
    ASSERT_TRUE(library.Loaded()) << library.Problem();
    size_t (*length)(const char*) = nullptr;
    // A failed bind must end the test here, since length would still be null when called below.
    ASSERT_TRUE(library.Bind(length, "strlen"));
    EXPECT_EQ(length("drift"), 5u);
    // Must precede the failing lookup below, which puts the missing symbol's name into Problem().
    EXPECT_EQ(library.Problem(), "");

    EXPECT_EQ(library.Find<void()>("drift_no_such_symbol"), nullptr);
    EXPECT_NE(library.Problem().find("drift_no_such_symbol"), std::string::npos) << library.Problem();
}

}  // namespace
}  // namespace drift
