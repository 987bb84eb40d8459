/*
 * Holds the size read from an SVG's text against the size the rasteriser really produces, so that
 * layout can rely on the former. One test walks the shipped pictures, one writes small files with
 * unusual size declarations, and one shows that asking a sprite for its size makes no picture. The
 * first two compare SvgSize::OfFile with Rasterised, which loads the same file through a Sprite.
 */
#include "TempDir.h"
#include "TestWorld.h"

#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Sprite.h"
#include "platform/SvgSize.h"

#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace {

using SvgSizeTest = TestWorld;

// Returns -1 × -1 when there is no picture, a size that no declaration accepted here can equal, so
// a failed load shows up as a mismatch.
gc::Vec2 Rasterised(const std::string& file) {
    const gc::Sprite sprite("size", file); // owns the picture read below
    const gc::Picture* picture = sprite.Pic();
    return picture ? gc::Vec2{static_cast<float>(picture->Width()), static_cast<float>(picture->Height())}
                   : gc::Vec2{-1, -1};
}

// Every picture the game ships declares the size the rasteriser makes it at, so no layout ever
// needs to rasterise one to learn its size.
TEST_F(SvgSizeTest, EveryShippedPictureDeclaresTheSizeItIsRasterisedAt) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(gc::Paths::AssetsDir())) {
        if (entry.path().extension() != ".svg") continue;
        const std::string file = entry.path().string();
        SCOPED_TRACE(file);
        const std::optional<gc::Vec2> declared = gc::SvgSize::OfFile(file);
        // A file without a readable size ends the walk at once, since declared is dereferenced
        // below. A mere mismatch in size is reported and the walk goes on.
        ASSERT_TRUE(declared.has_value());
        const gc::Vec2 made = Rasterised(file);
        EXPECT_EQ(declared->x, made.x);
        EXPECT_EQ(declared->y, made.y);
        ++pictures;
    }
    // Without this, an empty assets folder would let the test pass with nothing compared.
    EXPECT_GT(pictures, 100);
}

// Declarations written otherwise: what is read agrees with the rasteriser; what is not read is
// left to it, and the sprite's size is the rasteriser's either way.
TEST_F(SvgSizeTest, ReadsWhatItCanTellForCertainAndLeavesTheRestToTheRasteriser) {
    // Closes the svg element that each case's head opens.
    const std::string body = R"(<rect x="0" y="0" width="4" height="4" fill="#f00"/></svg>)";
    const struct {
        const char* what;
        std::string head;
        // Empty where the size is left to the rasteriser. Otherwise each side is rounded up on its
        // own, 100.5 × 50.2 to 101 × 51, and a side that is not given comes from the viewBox:
        // width 40 with viewBox "5 5 10 25" gives 40 × 25.
        std::optional<gc::Vec2> declared;
    } cases[] = {
        {"whole pixels", R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="90" viewBox="0 0 160 90">)",
         gc::Vec2{160, 90}},
        {"fractions round up", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100.5" height="50.2">)",
         gc::Vec2{101, 51}},
        {"in px, single quotes", "<svg xmlns='http://www.w3.org/2000/svg' width = '30px' height='20px'>",
         gc::Vec2{30, 20}},
        {"from the viewBox", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0,0 30.5 20">)", gc::Vec2{31, 20}},
        {"height from the viewBox", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" viewBox="5 5 10 25">)",
         gc::Vec2{40, 25}},
        {"after a declaration and a comment",
         "<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n"
         R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width="12" height="8">)",
         gc::Vec2{12, 8}},
        {"millimetres", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="10mm">)", std::nullopt},
        {"percentages", R"(<svg xmlns="http://www.w3.org/2000/svg" width="50%" height="20" viewBox="0 0 8 8">)",
         std::nullopt},
        {"a space before the number", R"(<svg xmlns="http://www.w3.org/2000/svg" width=" 30" height="20">)",
         std::nullopt},
        {"a viewBox on two lines", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0\n30 20\">", std::nullopt},
        {"no size at all", R"(<svg xmlns="http://www.w3.org/2000/svg">)", std::nullopt},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = dir.Path() + "/picture.svg";
        // Every case overwrites the same path, so a size remembered from the case before would
        // fail the comparisons. The stream is a temporary and closes at the end of this statement,
        // before the file is read.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.head << body;
        const std::optional<gc::Vec2> declared = gc::SvgSize::OfFile(file);
        // Must hold before the block below, which dereferences both values after testing just one.
        ASSERT_EQ(declared.has_value(), c.declared.has_value());
        const gc::Vec2 made = Rasterised(file);
        if (declared) {
            EXPECT_EQ(declared->x, c.declared->x);
            EXPECT_EQ(declared->y, c.declared->y);
            EXPECT_EQ(declared->x, made.x);
            EXPECT_EQ(declared->y, made.y);
        }
        // Checked for the undeclared cases too: the sprite has to give the right size even when
        // the text alone does not tell it.
        const gc::Vec2 size = gc::Sprite("size", file).PixelSize();
        EXPECT_EQ(size.x, made.x);
        EXPECT_EQ(size.y, made.y);
    }
    // These go straight to OfText, with no file or rasteriser. An svg element that follows another
    // element is refused, as are a zero width and a negative width whose viewBox has three
    // numbers.
    for (const char* damaged : {"", "not a picture", "<svg width=\"10\" height=", "<rect/><svg width=\"1\" height=\"1\">",
                                "<svg width=\"0\" height=\"5\">", "<svg width=\"-3\" height=\"5\" viewBox=\"0 0 3\">"})
        EXPECT_FALSE(gc::SvgSize::OfText(damaged).has_value()) << damaged;
}

// Asking a sprite for its size makes no picture: a headless run lays out the street's layers
// without rasterising them.
TEST_F(SvgSizeTest, ASpritesSizeMakesNoPicture) {
    const std::string file = gc::Paths::AssetsDir() + "/sprites/Map/Street/Chapter1_Road.svg";
    ASSERT_TRUE(std::filesystem::exists(file));
    // Makes a throwaway 1 × 1 picture and returns its id. Ids go up by one per picture, so two
    // calls reveal whether others were made between them.
    const auto made = [] { return gc::Picture(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32)).Id(); };
    const std::uint64_t before = made();
    const gc::Sprite sprite("Map/Street/Chapter1_Road", file);
    EXPECT_GT(sprite.PixelSize().x, 0);
    // Had the sprite made a picture, it would have taken before + 1 and this call would return
    // before + 2.
    EXPECT_EQ(made(), before + 1) << "no picture was made in between";
}

} // namespace
