#include "frontend/FontSet.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>

#include "RenderHarness.h"
#include "frontend/FontFiles.h"

namespace drift {
namespace {

// Each font file is read once, whatever the number of baked sizes; what the build read is let go
// once the atlas is built, and every baked size still measures and draws text.
TEST(FontSet, ReadsEachFileOnceAndKeepsNoInputAfterTheBuild) {
    ImGuiContext* ctx = ImGui::CreateContext();
    {
        FontSet fonts;
        fonts.Load();
        EXPECT_EQ(fonts.fileReads(), 2);  // regular and bold
        ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        EXPECT_EQ(atlas.Fonts.Size, 12);
        EXPECT_TRUE(atlas.ConfigData.empty());
        EXPECT_TRUE(atlas.IsBuilt());
        for (float px : {12.0f, 18.0f, 40.0f, 90.0f})
            for (bool bold : {false, true}) {
                const FontChoice c = fonts.Pick(px, bold);
                ASSERT_NE(c.font, nullptr);
                EXPECT_GT(c.font->CalcTextSizeA(c.size, 1e9f, 0, "DRIFT 1,234").x, px);
            }
    }
    ImGui::DestroyContext(ctx);
}

// Every size has what a player types (Latin-1); the symbols only the small sizes, where they are cheap.
TEST(FontSet, EverySizeHasLatin1AndOnlyTheSmallOnesTheSymbols) {
    ImGuiContext* ctx = ImGui::CreateContext();
    {
        FontSet fonts;
        fonts.Load();
        for (float px : {13.0f, 26.0f, 38.0f, 84.0f})
            for (bool bold : {false, true}) {
                const FontChoice c = fonts.Pick(px, bold);
                ASSERT_NE(c.font, nullptr);
                for (ImWchar ch : {ImWchar('A'), ImWchar(0x00E9), ImWchar(0x00FC), ImWchar(0x00D7)})
                    EXPECT_NE(c.font->FindGlyphNoFallback(ch), nullptr) << px << " " << int(ch);
                EXPECT_EQ(c.font->FindGlyphNoFallback(0x2713) != nullptr, px < 38) << px;
            }
    }
    ImGui::DestroyContext(ctx);
}

TEST(FontSet, AFolderWithoutTheFontsNamesTheMissingFile) {
    ImGuiContext* ctx = ImGui::CreateContext();
    FontSet fonts;
    try {
        fonts.Load("/nonexistent-drift-fonts");
        ADD_FAILURE() << "loaded from a missing folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent-drift-fonts/DejaVuSans.ttf"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fonts.loaded());
    ImGui::DestroyContext(ctx);
}

TEST(FontFiles, ReadsAFileOnlyAtItsFirstRequest) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "drift-fontfiles-test";
    std::filesystem::create_directories(dir);
    for (const char* name : {"a.ttf", "b.ttf"}) std::ofstream(dir / name, std::ios::binary) << "bytes of " << name;
    FontFiles files;
    std::vector<unsigned char>& a = files.Get((dir / "a.ttf").string());
    EXPECT_EQ(std::string(a.begin(), a.end()), "bytes of a.ttf");
    EXPECT_EQ(&files.Get((dir / "a.ttf").string()), &a);
    EXPECT_EQ(files.reads(), 1);
    files.Get((dir / "b.ttf").string());
    EXPECT_EQ(files.reads(), 2);
    std::ofstream(dir / "empty.ttf", std::ios::binary);
    EXPECT_THROW(files.Get((dir / "empty.ttf").string()), std::runtime_error);
    EXPECT_THROW(files.Get((dir / "missing.ttf").string()), std::runtime_error);
    EXPECT_EQ(files.reads(), 2);
    std::filesystem::remove_all(dir);
}

// Once the glyphs are in the texture the atlas keeps no picture of its own (the text drawing tests
// draw from the texture alone).
TEST(FontSet, TheAtlasPictureGoesOnceItIsInTheTexture) {
    RenderHarness harness(64, 64);
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    EXPECT_EQ(atlas.TexPixelsAlpha8, nullptr);
    EXPECT_EQ(atlas.TexPixelsRGBA32, nullptr);
    EXPECT_NE(atlas.TexID, nullptr);
}

}  // namespace
}  // namespace drift
