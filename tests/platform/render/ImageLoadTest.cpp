/*
 * Follows pictures from file to texture through three layers. ImageLoader decodes one file or
 * explains in one line why it cannot, TextureCache shares loaded textures in memory by path and
 * scale, and SvgRasterCache keeps rasterised SVGs on disk. The tests write small files into a test
 * folder or use the badge fixture, whose two coloured halves make its pixels easy to predict.
 * Failures are expected as a null texture with a message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/render/ImageLoader.h"
#include "platform/render/RenderTestDir.h"
#include "platform/render/RgbaImage.h"
#include "platform/render/SvgRasterCache.h"
#include "platform/render/TextureCache.h"

namespace pr {
namespace {

const std::filesystem::path kFixtures =
    std::filesystem::path(PR_SOURCE_DIR) / "tests/fixtures/render";
constexpr const char* kBadge = "badge_120x80.svg";  // left half red, right half blue

struct BadFile {
    const char* name;
    const char* bytes;  // nullptr: the file does not exist
    const char* reason;
};

TEST(RenderImageLoad, BadFilesGiveNullAndOneLineNamingTheFile) {
    const BadFile cases[] = {
        {"missing.png", nullptr, "file not found"},
        {"missing.svg", nullptr, "file not found"},
        {"empty.png", "", "file is empty"},
        {"garbage.png", "this is not a picture at all", "not a readable picture"},
        {"garbage.svg", "plain words, no markup", "not an SVG document"},
    };
    test::RenderTestDir dir;
    for (const auto& c : cases) {
        // Tests the pointer, not the content: the empty string still creates a file, of zero
        // bytes, which is a different case from a missing one.
        if (c.bytes) dir.Write(c.name, c.bytes);
        std::string error;
        auto tex = ImageLoader::Load(dir / c.name, 1.0f, &error);
        EXPECT_EQ(tex, nullptr) << c.name;
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The message has to stay a single line, whatever the file contains.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// The PNG header of a w × h picture, with no pixel data after it.
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
    // The length is given because the literal contains zero bytes, at which a plain string
    // constructor would stop. The 16 bytes are the 8 byte signature, the chunk length of 13 and
    // the chunk name.
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG numbers have their highest byte first: 4097 is written as 00 00 10 01.
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
    // Eight bits per channel, colour type RGBA, and zero for compression, filter and interlacing.
    // Four zero bytes fill the place of the checksum.
    return s + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

// The comment ahead of the root element holds an svg tag of size 1 x 1. Code that takes the first
// such tag in the text would read the wrong size and let the huge pictures through.
std::string Svg(const std::string& attributes) {
    return "<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> in a comment -->\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" " +
           attributes + "><rect width=\"10\" height=\"10\" fill=\"#f00\"/></svg>";
}

// Pictures beyond 4096 pixels a side are refused from what they declare, before any decoding:
// a tiny file declaring a huge picture costs nothing.
TEST(RenderImageLoad, PicturesBeyondTheCapAreRefusedBeforeDecoding) {
    // The cap applies to the final pixel size, after units and scale: 50in at 96 pixels per inch
    // is 4800, and 3000 at scale 2 is 6000. One side over the cap is enough. A percentage without
    // a viewBox gives nothing to measure.
    const struct {
        const char* name;
        std::string bytes;
        float scale;
        const char* reason;
    } cases[] = {
        {"huge.svg", Svg(R"(width="30000" height="30000")"), 1.0f, "30000 x 30000 pixels"},
        {"wide.svg", Svg(R"(width="4097" height="1")"), 1.0f, "4097 x 1 pixels"},
        {"inches.svg", Svg(R"(width="50in" height="1in")"), 1.0f, "4800 x 96 pixels"},
        {"viewbox.svg", Svg(R"(viewBox="0 0 5000 10")"), 1.0f, "5000 x 10 pixels"},
        {"scaled.svg", Svg(R"(width="3000" height="10")"), 2.0f, "6000 x 20 pixels"},
        {"huge.png", PngHeader(20000, 20000), 1.0f, "20000 x 20000 pixels"},
        {"tall.png", PngHeader(1, 4097), 1.0f, "1 x 4097 pixels"},
        {"nosize.svg", Svg(R"(width="50%")"), 1.0f, "declares no size"},
    };
    test::RenderTestDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Write(c.name, c.bytes);
        std::string error;
        EXPECT_EQ(ImageLoader::Load(dir / c.name, c.scale, &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
    }
}

TEST(RenderImageLoad, PicturesUpToTheCapLoadAtTheirDeclaredSize) {
    const struct {
        const char* name;
        std::string attributes;
        int w, h;
    } cases[] = {
        {"edge.svg", R"(width="4096" height="2")", 4096, 2},
        {"viewbox.svg", R"(viewBox="0, 0, 30, 20")", 30, 20},
        {"mixed.svg", R"(width="12" viewBox="0 0 30 20")", 12, 20},
        {"points.svg", R"(width="72pt" height="0.5in")", 96, 48},
    };
    test::RenderTestDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Write(c.name, Svg(c.attributes));
        std::string error;
        auto tex = ImageLoader::Load(dir / c.name, 1.0f, &error);
        ASSERT_TRUE(tex) << error;
        EXPECT_EQ(tex->width(), c.w);
        EXPECT_EQ(tex->height(), c.h);
    }
}

TEST(RenderImageLoad, SvgRastersAtItsOwnPixelSizeTimesTheScale) {
    const struct {
        float scale;
        int w, h;
    } cases[] = {{1.0f, 120, 80}, {0.5f, 60, 40}, {2.0f, 240, 160}};
    for (const auto& c : cases) {
        std::string error;
        auto tex = ImageLoader::RasteriseSvg(kFixtures / kBadge, c.scale, &error);
        ASSERT_TRUE(tex) << error;
        EXPECT_EQ(tex->width(), c.w) << c.scale;
        EXPECT_EQ(tex->height(), c.h) << c.scale;
        // Sampled in the middle of each half, well away from the seam where the colours could
        // blend: at scale 0.5 these are x = 15 and x = 45.
        EXPECT_EQ(tex->GetPixel(c.w / 4, c.h / 2), (Color32{255, 0, 0, 255}));
        EXPECT_EQ(tex->GetPixel(c.w * 3 / 4, c.h / 2), (Color32{0, 0, 255, 255}));
    }
}

TEST(RenderImageLoad, PngKeepsItsPixelsAndAlpha) {
    test::RenderTestDir dir;
    RgbaImage img(3, 2);
    img.Set(0, 0, {255, 0, 0, 255});
    // Half transparent but with full green, so a load that multiplied colour by alpha would show
    // up as a green of about 128.
    img.Set(2, 1, {0, 255, 0, 128});
    std::string error;
    ASSERT_TRUE(img.SavePNG(dir / "p.png", &error)) << error;
    auto tex = ImageLoader::Load(dir / "p.png", 1.0f, &error);
    ASSERT_TRUE(tex) << error;
    EXPECT_EQ(tex->width(), 3);
    EXPECT_EQ(tex->GetPixel(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(tex->GetPixel(2, 1), (Color32{0, 255, 0, 128}));
    // A pixel that was not set stays fully transparent through saving and loading.
    EXPECT_EQ(tex->GetPixel(1, 0).a, 0);
}

TEST(RenderTextureCache, SharesOneTexturePerPathAndRemembersFailures) {
    std::vector<std::string> log;
    TextureCache cache({kFixtures, {}, 1.0f}, [&](const std::string& l) { log.push_back(l); });
    auto a = cache.Load(kBadge);
    auto b = cache.Load(kBadge);
    ASSERT_TRUE(a);
    // Compares pointers: the second load must return the same texture, not an equal copy.
    EXPECT_EQ(a, b);
    EXPECT_EQ(cache.stats().rasterised, 1u);
    EXPECT_EQ(cache.stats().hits, 1u);
    // The scale is part of what identifies an entry, so this gives a separate texture, 120 x 0.5 =
    // 60 pixels wide.
    auto half = cache.Load(kBadge, 0.5f);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->width(), 60);

    EXPECT_EQ(cache.Load("nothing/here.png"), nullptr);
    // The failure is remembered, so the second request returns null again without another log
    // line.
    EXPECT_EQ(cache.Load("nothing/here.png"), nullptr);
    ASSERT_EQ(log.size(), 1u) << "a failure is reported once";
    EXPECT_NE(log[0].find("nothing/here.png"), std::string::npos);
}

TEST(RenderTextureCache, RefusesPathsThatLeaveTheAssetFolder) {
    std::vector<std::string> log;
    TextureCache cache({kFixtures, {}, 1.0f}, [&](const std::string& l) { log.push_back(l); });
    // The first path leads back to a picture that exists, since the folder itself is called
    // render. It is refused all the same, as the path steps outside on its way. The last one
    // climbs out only in its middle.
    for (const char* p : {"../render/badge_120x80.svg", "/etc/passwd", "a/../../x.png"})
        EXPECT_EQ(cache.Load(p), nullptr) << p;
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[0].find("leaves the asset folder"), std::string::npos);
}

TEST(RenderTextureCache, PurgeDropsOnlyUnheldTextures) {
    TextureCache cache({kFixtures, {}, 1.0f}, [](const std::string&) {});
    auto held = cache.Load(kBadge);
    // The returned texture is dropped at once, leaving the cache as its only holder, while held
    // keeps the full size one in use. So the purge removes exactly one.
    cache.Load(kBadge, 0.5f);
    EXPECT_EQ(cache.PurgeUnused(), 1u);
    EXPECT_EQ(cache.Load(kBadge), held);
}

TEST(RenderSvgRasterCache, RasterisesOnceThenDecodesAndMissesWhenTheSvgChanges) {
    test::RenderTestDir dir;
    // Works on a copy, because the test overwrites the picture further down.
    std::filesystem::copy_file(kFixtures / kBadge, dir / kBadge);
    SvgRasterCache cache(dir / "raster");

    auto first = cache.Load(dir / kBadge, 1.0f);
    ASSERT_TRUE(first.texture) << first.error;
    EXPECT_FALSE(first.fromCache);
    EXPECT_TRUE(std::filesystem::exists(cache.EntryPath(dir / kBadge, 1.0f)));

    auto second = cache.Load(dir / kBadge, 1.0f);
    ASSERT_TRUE(second.texture);
    EXPECT_TRUE(second.fromCache);
    // The point lies in the right half of the badge, so the picture decoded from the entry must
    // give back the same colour as the fresh raster.
    EXPECT_EQ(second.texture->GetPixel(90, 40), first.texture->GetPixel(90, 40));

    // A different picture (other size, other mtime) must not be served from the old entry.
    dir.Write(kBadge,
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"10\">"
              "<rect width=\"30\" height=\"10\" fill=\"#00ff00\"/></svg>");
    auto changed = cache.Load(dir / kBadge, 1.0f);
    ASSERT_TRUE(changed.texture) << changed.error;
    EXPECT_FALSE(changed.fromCache);
    EXPECT_EQ(changed.texture->width(), 30);
    // Counts the files in the cache folder; an old entry left next to the new one would make it 2.
    std::size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir / "raster")) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1u) << "the stale entry is removed";
}

TEST(RenderSvgRasterCache, AnUnwritableFolderStillGivesThePicture) {
    test::RenderTestDir dir;
    // A plain file occupies the path, so no folder can be created there.
    dir.Write("blocker", "a file where the folder should be");
    SvgRasterCache cache(dir / "blocker");
    auto r = cache.Load(kFixtures / kBadge, 1.0f);
    ASSERT_TRUE(r.texture);
    // Failing to store the raster is only a warning: the caller still gets the texture.
    EXPECT_FALSE(r.warning.empty());
}

}  // namespace
}  // namespace pr
