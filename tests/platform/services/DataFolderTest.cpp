/*
 * Checks where the data folder is placed, in the order override, XDG_DATA_HOME, HOME, with the
 * environment handed in as a function so that the machine's own variables play no part.
 */
#include "platform/services/DataFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "core/GameIdentity.h"

namespace drift {
namespace {

DataFolder::Env EnvOf(std::map<std::string, std::string> vars) {
    // The map is captured by copy because the function outlives the argument. Unset gives nullopt,
    // but an empty value comes through as empty text.
    return [vars](const std::string& name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

TEST(DataFolder, OverrideThenXdgThenHome) {
    struct Case {
        const char* name;
        std::string overrideDir;
        std::map<std::string, std::string> env;
        const char* expected;
    };
    const Case cases[] = {
        {"override wins", "/tmp/mine", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/tmp/mine"},
        {"xdg", "", {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/h"}}, "/x/data/drift"},
        {"empty xdg", "", {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/drift"},
        {"relative xdg ignored", "", {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}}, "/h/.local/share/drift"},
        {"home only", "", {{"HOME", "/home/p"}}, "/home/p/.local/share/drift"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DataFolder::Find(GameIdentity::kFolderName, c.overrideDir, EnvOf(c.env)), std::filesystem::path(c.expected));
    }
    // With no override and neither variable there is nothing to fall back on, so Find throws.
    EXPECT_THROW(DataFolder::Find(GameIdentity::kFolderName, "", EnvOf({})), std::runtime_error);
}

}  // namespace
}  // namespace drift
