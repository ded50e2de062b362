/*
 * Checks opening fonts, breaking text into lines, placing lines in a box, caching rendered strings
 * and the pixels of a rendered string. The fixture opens one default font, which TextLayout
 * measures with and TextCache renders with. Layout tests work on widths and strings alone, while
 * the cache and render tests look at textures. Expected sizes come from the font itself, so they
 * do not depend on one face's exact metrics.
 */
#include <gtest/gtest.h>

#include "platform/render/FontCache.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextLayout.h"

namespace pr {
namespace {

// The order of the members matters: font_ is obtained from fonts_, so the cache must be built
// first. The cache keeps the font, and each test gets a new pair.
class RenderText : public ::testing::Test {
  protected:
    FontCache fonts_{[](const std::string&) {}};
    Font* font_ = fonts_.Default(32);
};

TEST_F(RenderText, DefaultFacesOpenAndBadFontsAreReported) {
    ASSERT_NE(font_, nullptr);
    EXPECT_NE(fonts_.Default(32, true), nullptr);
    EXPECT_NE(fonts_.Get("DejaVuSans-Bold", 20), nullptr) << "bare system face name";
    EXPECT_EQ(fonts_.Default(32), font_) << "opened once";
    std::string error;
    EXPECT_EQ(Font::Open("/no/such/font.ttf", 20, &error), nullptr);
    EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos);
    // This file exists but is not a font, so the error must differ from that of a missing path.
    EXPECT_EQ(Font::Open(PR_SOURCE_DIR "/CMakeLists.txt", 20, &error), nullptr);
    EXPECT_NE(error.find("not a readable font"), std::string::npos) << error;
}

TEST_F(RenderText, WrappingKeepsEveryLineWithinTheWidthAndEveryWord) {
    ASSERT_NE(font_, nullptr);
    const std::string text = "Find the hidden cat behind the old red sofa";
    // The narrowest width must hold the widest word whole. A split word would come back from the
    // joining below with a space inside it and fail the comparison.
    const int longestWord = font_->MeasureWidth("hidden");
    const int widths[] = {longestWord, longestWord + 60, 400};
    for (int w : widths) {
        TextLayout l = TextLayout::Build(*font_, text, w);
        std::string joined;
        for (const auto& line : l.lines) {
            EXPECT_LE(line.width, w) << line.text;
            EXPECT_EQ(line.width, font_->MeasureWidth(line.text));
            // The space at a break belongs to neither line, so one is put back between lines to
            // rebuild the text.
            joined += (joined.empty() ? "" : " ") + line.text;
        }
        EXPECT_EQ(joined, text) << w;
    }
    EXPECT_GT(TextLayout::Build(*font_, text, longestWord).lines.size(),
              TextLayout::Build(*font_, text, 400).lines.size());
    EXPECT_EQ(TextLayout::Build(*font_, text, 0).lines.size(), 1u) << "no wrapping";
}

TEST_F(RenderText, NewlinesAndOverlongWordsBreakLines) {
    ASSERT_NE(font_, nullptr);
    // Two newlines in a row keep an empty line between them, even with wrapping off.
    TextLayout l = TextLayout::Build(*font_, "one\n\nthree", 0);
    ASSERT_EQ(l.lines.size(), 3u);
    EXPECT_EQ(l.lines[1].text, "");
    // A word that fits nowhere is split between characters, never mid-UTF-8 sequence.
    TextLayout w = TextLayout::Build(*font_, "ÉÉÉÉÉÉÉÉÉÉÉÉ", 60);
    ASSERT_GT(w.lines.size(), 1u);
    std::string joined;
    for (const auto& line : w.lines) {
        EXPECT_LE(line.width, 60);
        // Each É takes two bytes in UTF-8, so an odd length would mean a character cut in half.
        EXPECT_EQ(line.text.size() % 2, 0u) << "whole two-byte characters";
        joined += line.text;
    }
    EXPECT_EQ(joined, "ÉÉÉÉÉÉÉÉÉÉÉÉ");
}

TEST_F(RenderText, AnchorsPlaceTheBlockInTheBox) {
    ASSERT_NE(font_, nullptr);
    TextLayout l = TextLayout::Build(*font_, "Hi", 0);
    // The box ends at x 400 and y 600, which is where the right and lower anchors put the block's
    // far edges.
    const SDL_FRect box{100, 200, 300, 400};
    const struct {
        TextAnchor anchor;
        float x, y;
    } cases[] = {
        {TextAnchor::UpperLeft, 100, 200},
        {TextAnchor::MiddleCenter, 100 + (300 - l.width) / 2.0f, 200 + (400 - l.height) / 2.0f},
        {TextAnchor::LowerRight, 400.0f - l.width, 600.0f - l.height},
        {TextAnchor::UpperRight, 400.0f - l.width, 200},
    };
    for (const auto& c : cases) {
        SDL_FPoint o = l.LineOrigin(0, box, c.anchor);
        EXPECT_FLOAT_EQ(o.x, c.x) << int(c.anchor);
        EXPECT_FLOAT_EQ(o.y, c.y) << int(c.anchor);
    }
    TextLayout two = TextLayout::Build(*font_, "a\nb", 0, 1.5f);
    EXPECT_FLOAT_EQ(two.LineOrigin(1, box, TextAnchor::UpperLeft).y - 200,
                    font_->LineHeight() * 1.5f);
}

TEST_F(RenderText, CacheKeysOnTextAndColourAndEvictsTheLeastRecentlyUsed) {
    ASSERT_NE(font_, nullptr);
    // Room for two entries makes the third distinct string or colour push one out.
    TextCache cache(2);
    auto a = cache.Get(*font_, "alpha", Color32::Black());
    ASSERT_TRUE(a);
    EXPECT_EQ(cache.Get(*font_, "alpha", Color32::Black()), a);
    EXPECT_NE(cache.Get(*font_, "alpha", Color32::White()), a) << "colour is part of the key";
    cache.Get(*font_, "alpha", Color32::Black());  // now the most recent
    cache.Get(*font_, "beta", Color32::Black());   // evicts white alpha
    EXPECT_EQ(cache.size(), 2u);
    // The miss count tells a hit from a new render: black alpha must leave it alone, while the
    // evicted white alpha must raise it by one.
    const auto misses = cache.misses();
    EXPECT_EQ(cache.Get(*font_, "alpha", Color32::Black()), a);
    EXPECT_EQ(cache.misses(), misses);
    cache.Get(*font_, "alpha", Color32::White());
    EXPECT_EQ(cache.misses(), misses + 1);
    // An empty string has nothing to draw and gives null, so callers have to allow for that.
    EXPECT_EQ(cache.Get(*font_, "", Color32::Black()), nullptr);
}

TEST_F(RenderText, CacheKeepsToItsByteBudget) {
    ASSERT_NE(font_, nullptr);
    // With 40 strings the limit of 100 entries is out of reach, so any eviction here comes from
    // the 64 KiB budget.
    TextCache cache(100, 64 * 1024);
    for (int i = 0; i < 40; ++i)
        cache.Get(*font_, "line number " + std::to_string(i), Color32::Black());
    EXPECT_LE(cache.bytes(), 64u * 1024u);
    EXPECT_LT(cache.size(), 40u);
}

TEST_F(RenderText, RenderedTextUsesTheColourAndCoverageAsAlpha) {
    ASSERT_NE(font_, nullptr);
    auto tex = font_->Render("H", Color32{200, 10, 20, 255});
    ASSERT_TRUE(tex);
    // The texture has the full height of the font, not that of the letter, so strings of one font
    // share a height.
    EXPECT_EQ(tex->height(), font_->Height());
    int opaque = 0, clear = 0;
    for (int y = 0; y < tex->height(); ++y)
        for (int x = 0; x < tex->width(); ++x) {
            Color32 p = tex->GetPixel(x, y);
            // Colour is compared on fully opaque pixels; partly covered edge pixels are left out.
            if (p.a == 255) {
                ++opaque;
                EXPECT_EQ(p.r, 200);
            }
            if (p.a == 0) ++clear;
        }
    // Finding both kinds shows that the letter's shape is carried in the alpha channel.
    EXPECT_GT(opaque, 0);
    EXPECT_GT(clear, 0);
}

}  // namespace
}  // namespace pr
