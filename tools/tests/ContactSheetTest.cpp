/*
 * Tests the contact sheet's layout and its written PNG, and the shrinking of level pictures. The
 * layout tests work on rectangles alone, over a range of cell counts and widths. The write test
 * goes through the disk: it plans a layout, writes patterned thumbnails of exactly the planned
 * size, loads the file again and compares pixels at the planned rectangles. The shrink tests use
 * small block patterns whose averages can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "levels/ContactSheet.h"
#include "levels/LevelPicture.h"

namespace pr {
namespace {

namespace fs = std::filesystem;

// Shared edges are allowed, so a rectangle lies inside itself.
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Rectangles that merely touch do not overlap: with a at x 0, width 10, and b at x 10, the test 10
// < 10 fails.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(ContactSheetPlan, EveryCellFitsTheSheetWithoutOverlap) {
    for (std::size_t count : {1u, 2u, 20u, 121u, 400u}) {
        for (int width : {1080, 1001, 1600, 2160}) {
            const auto layout = ContactSheet::Plan(count, width);
            SCOPED_TRACE(std::to_string(count) + " cells, width " + std::to_string(width));
            const SDL_Rect sheet{0, 0, layout.width, layout.height};
            // The width is the request rounded up to a multiple of 9, which makes the 16/9 height
            // a whole number: 1001 becomes 1008 and the height 1792; 1600 becomes 1602 and 2848.
            EXPECT_EQ(layout.width % 9, 0);
            EXPECT_GE(layout.width, width);
            EXPECT_LT(layout.width, width + 9);
            EXPECT_EQ(layout.height, layout.width * 16 / 9);
            // A thumbnail of size zero would pass the ratio check below, so it is ruled out first.
            ASSERT_GT(layout.thumbWidth, 0);
            // Cross-multiplied so that no integer division can hide a ratio that is slightly off.
            EXPECT_EQ(layout.thumbWidth * 16, layout.thumbHeight * 9);
            EXPECT_GE(static_cast<std::size_t>(layout.columns * layout.rows), count);
            for (std::size_t i = 0; i < count; ++i) {
                const SDL_Rect cell = layout.Cell(i);
                ASSERT_TRUE(Inside(cell, sheet)) << "cell " << i;
                EXPECT_TRUE(Inside(layout.Start(i), cell));
                EXPECT_TRUE(Inside(layout.Win(i), cell));
                EXPECT_TRUE(Inside(layout.Label(i), cell));
                EXPECT_FALSE(Overlap(layout.Start(i), layout.Win(i)));
                // Each cell is compared with the next index and with the one a full row later, not
                // with every other cell. The bounds skip neighbours past the last used cell.
                if (i + 1 < count) {
                    EXPECT_FALSE(Overlap(cell, layout.Cell(i + 1)));
                }
                if (i + layout.columns < count) {
                    EXPECT_FALSE(Overlap(cell, layout.Cell(i + layout.columns)));
                }
            }
        }
    }
}

// One-pixel stripes of two colours, which any scaling or blending would blur; `seed` picks the
// colours.
RgbaImage Stripes(int w, int h, int seed) {
    RgbaImage img(w, h);
    // The seed must stay between 0 and 3 for the bytes not to wrap: 3 gives 250 here and 70 below,
    // while 4 would give 320, stored as 64.
    const Color32 a{std::uint8_t(40 + 70 * seed), 200, 30, 255};
    const Color32 b{10, 20, std::uint8_t(250 - 60 * seed), 255};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.Set(x, y, (x + y) % 2 ? a : b);
    // The colour changes with every step across or down, so a shift by one pixel also shows up as
    // a mismatch.
    return img;
}

// A sheet of any width is written, and each thumbnail lands in it pixel for pixel: widths whose
// 16/9 is no whole number (1600, 1001) once came out as "empty image".
TEST(ContactSheetWrite, AnyWidthKeepsEveryThumbnailPixelForPixel) {
    // The process id keeps parallel runs apart. The test does not create this folder itself, so it
    // relies on Write to do so.
    const fs::path dir = fs::temp_directory_path() / ("pr-sheet-test-" + std::to_string(getpid()));
    for (int width : {1080, 1600, 1001, 2160}) {
        SCOPED_TRACE("width " + std::to_string(width));
        const auto layout = ContactSheet::Plan(2, width);
        const int w = layout.thumbWidth, h = layout.thumbHeight;
        ContactSheet::Cell won{"Levels/Level1", Stripes(w, h, 0), Stripes(w, h, 1), true};
        // A failed level has a start picture but an empty win image, which Write must accept.
        ContactSheet::Cell failed{"Levels/Level2", Stripes(w, h, 2), RgbaImage(), false};
        const fs::path file = dir / ("sheet-" + std::to_string(width) + ".png");
        const auto error = ContactSheet::Write({won, failed}, layout, "Title\nsecond line", file);
        ASSERT_FALSE(error) << *error;
        std::string why;
        const auto sheet = RgbaImage::Load(file, &why);
        ASSERT_TRUE(sheet) << why;
        EXPECT_EQ(sheet->width, layout.width);
        EXPECT_EQ(sheet->height, layout.height);
        for (const auto& [rect, image] :
             {std::pair{layout.Start(0), won.start}, std::pair{layout.Win(0), won.win},
              std::pair{layout.Start(1), failed.start}}) {
            // Mismatches are counted and checked once per thumbnail, so a bad sheet gives one
            // message rather than one for each pixel.
            int wrong = 0;
            for (int y = 0; y < rect.h; ++y)
                for (int x = 0; x < rect.w; ++x)
                    wrong += !(sheet->At(rect.x + x, rect.y + y) == image.At(x, y));
            EXPECT_EQ(wrong, 0) << "pixels of the thumbnail at " << rect.x << "," << rect.y;
        }
        // The missing win is a placeholder, not a copy of anything.
        const SDL_Rect missing = layout.Win(1);
        // Samples one pixel, halfway across and one row below the top edge, against the same place
        // in this level's start picture.
        EXPECT_FALSE(sheet->At(missing.x + missing.w / 2, missing.y + 1) ==
                     failed.start.At(missing.w / 2, 1));
    }
    // The error_code overload keeps a failed clean-up from throwing and failing the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(ContactSheetPlan, FewerCellsGetLargerThumbnails) {
    EXPECT_GT(ContactSheet::Plan(20, 2160).thumbWidth, ContactSheet::Plan(120, 2160).thumbWidth);
}

// The top left block is the dark one, with alpha 0 but blue 50, so a shrink that weighted colours
// by alpha would give different averages.
RgbaImage Blocks(int w, int h, int block) {
    RgbaImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool odd = ((x / block) + (y / block)) % 2;
            img.Set(x, y, odd ? Color32{200, 100, 0, 255} : Color32{0, 0, 50, 0});
        }
    return img;
}

// A factor of 2 turns each 2x2 block into one pixel. The changed pixel sits in the first block, so
// its average mixes two colours; the block to its right is uniform and must come through
// unchanged.
TEST(LevelPictureShrink, AveragesEachBlock) {
    RgbaImage img = Blocks(4, 4, 2);
    img.Set(0, 0, {4, 8, 12, 16});  // one pixel of the first block differs
    const RgbaImage out = LevelPicture::Shrink(img, 2);
    ASSERT_EQ(out.width, 2);
    ASSERT_EQ(out.height, 2);
    const Color32 first = out.At(0, 0);
    EXPECT_EQ(first.r, 1);  // (4 + 0 + 0 + 0) / 4
    EXPECT_EQ(first.g, 2);
    // The exact mean is 162 / 4 = 40.5, so this pins rounding to 41 instead of cutting off to 40.
    EXPECT_EQ(first.b, 41);  // (12 + 150) / 4, rounded
    EXPECT_EQ(first.a, 4);
    const Color32 second = out.At(1, 0);
    EXPECT_EQ(second.r, 200);
    EXPECT_EQ(second.a, 255);
}

TEST(LevelPictureShrink, DropsPartialBlocksAndKeepsFactorOne) {
    const RgbaImage img = Blocks(7, 5, 1);
    // 7 / 3 leaves 2 whole blocks across and 5 / 3 leaves 1 down; the last column and the last two
    // rows are dropped.
    const RgbaImage out = LevelPicture::Shrink(img, 3);
    EXPECT_EQ(out.width, 2);
    EXPECT_EQ(out.height, 1);
    const RgbaImage same = LevelPicture::Shrink(img, 1);
    EXPECT_EQ(same.width, 7);
    EXPECT_EQ(same.rgba, img.rgba);
}

}  // namespace
}  // namespace pr
