#include "platform/content/ContentFolder.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/content/ContentReader.h"
#include "support/TempDir.h"

namespace drift {
namespace {

using test::TempDir;
using test::WriteBytes;
namespace fs = std::filesystem;

std::string ErrorOf(const ContentFolder::Search& s) {
    try {
        ContentFolder::Find(s, "field.json");
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

// A tree with an installed layout (bin/ beside share/drift/data), a copy next to a program, a source
// tree and a folder named by hand; each holds the marker or not as the case needs.
struct Layout {
    TempDir root;
    fs::path Content(const std::string& rel) {
        WriteBytes(root / (rel + "/field.json"), "{}");
        return root / rel;
    }
};

TEST(ContentFolder, LooksNextToTheProgramThenInTheInstalledLayoutThenInTheSourceTree) {
    Layout t;
    const fs::path source = t.Content("src/data");
    fs::create_directories(t.root / "prefix/bin");
    ContentFolder::Search s{"", std::nullopt, t.root / "prefix/bin", source};
    EXPECT_EQ(ContentFolder::Find(s, "field.json"), source);  // nothing beside the program yet
    const fs::path installed = t.Content("prefix/share/drift/data");
    EXPECT_EQ(ContentFolder::Find(s, "field.json"), installed);
    const fs::path beside = t.Content("prefix/bin/data");
    EXPECT_EQ(ContentFolder::Find(s, "field.json"), beside);
}

TEST(ContentFolder, ANamedFolderIsUsedAloneOptionFirst) {
    Layout t;
    const fs::path mine = t.Content("mine");
    const fs::path other = t.Content("other");
    const fs::path beside = t.Content("bin/data");
    EXPECT_EQ(ContentFolder::Find({mine.string(), other.string(), t.root / "bin", ""}, "field.json"), mine);
    EXPECT_EQ(ContentFolder::Find({"", other.string(), t.root / "bin", ""}, "field.json"), other);
    EXPECT_EQ(ContentFolder::Find({"", std::string(), t.root / "bin", ""}, "field.json"), beside)
        << "an empty variable counts as not set";
}

// A named folder without the content is an error naming it and where the name came from, even
// when content lies elsewhere: outside input never switches the game to content it was not given.
TEST(ContentFolder, ANamedFolderWithoutContentIsAnErrorNamingIt) {
    Layout t;
    t.Content("bin/data");
    fs::create_directories(t.root / "empty");
    const std::string empty = (t.root / "empty").string();
    EXPECT_EQ(ErrorOf({empty, std::nullopt, t.root / "bin", ""}),
              "content folder " + empty + " (from --content-dir) has no field.json");
    EXPECT_EQ(ErrorOf({"", (t.root / "missing").string(), t.root / "bin", ""}),
              "content folder " + (t.root / "missing").string() + " (from $DRIFT_CONTENT_DIR) is not a folder");
}

TEST(ContentFolder, NoFolderFoundListsEveryPlaceLookedIn) {
    Layout t;
    const std::string error = ErrorOf({"", std::nullopt, t.root / "bin", t.root / "src/data"});
    EXPECT_EQ(error, "no content folder with field.json found; looked in:\n  " + (t.root / "bin/data").string() +
                         " (next to the program)\n  " + (t.root / "share/drift/data").string() +
                         " (installed beside the program)\n  " + (t.root / "src/data").string() +
                         " (the source tree it was built from)\nname one with --content-dir DIR or $DRIFT_CONTENT_DIR");
}

TEST(ContentFolder, ARelativeNameIsMadeAbsoluteAndTheProgramKnowsItsFolder) {
    Layout t;
    t.Content("rel");
    const fs::path before = fs::current_path();
    fs::current_path(t.root.path());
    const fs::path found = ContentFolder::Find({"rel", std::nullopt, {}, {}}, "field.json");
    fs::current_path(before);
    EXPECT_TRUE(found.is_absolute());
    EXPECT_EQ(found, t.root / "rel");
    EXPECT_TRUE(fs::exists(ContentFolder::ProgramDir()));
}

}  // namespace
}  // namespace drift
