/*
 * Compares small pictures that differ in a known way, to pin down when two images count as equal:
 * by how far a channel may be off, and by what share of the pixels may exceed that.
 */
#include "platform/render/ImageCompare.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

TEST(RenderImageCompare, ToleranceAndDifferingFractionDecide) {
    RgbaImage a(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) a.Set(x, y, {100, 100, 100, 255});
    RgbaImage b = a;
    b.Set(3, 4, {106, 100, 100, 255});  // one pixel in a hundred, off by 6 in red
    // Both limits are inclusive: a difference of 6 passes tolerance 6, and at tolerance 5 the one
    // pixel in a hundred passes a share of 0.01 but not 0.005.
    const struct {
        int tolerance;
        double maxFraction;
        bool match;
    } cases[] = {{6, 0.0, true}, {5, 0.0, false}, {5, 0.01, true}, {5, 0.005, false}};
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(ImageCompare::Match(a, b, c.tolerance, c.maxFraction, &why), c.match)
            << c.tolerance << " " << c.maxFraction << " " << why;
        if (!c.match) {
            EXPECT_NE(why.find("1 pixels"), std::string::npos) << why;
        }
    }
    ImageCompare r = ImageCompare::Run(a, b, 0);
    EXPECT_EQ(r.differingPixels, 1u);
    EXPECT_EQ(r.maxChannelDelta, 6);
}

TEST(RenderImageCompare, AlphaCountsAndSizesMustMatch) {
    RgbaImage a(4, 4), b(4, 4);
    b.Set(0, 0, {0, 0, 0, 40});
    EXPECT_FALSE(ImageCompare::Match(a, b, 10, 0.0));
    std::string why;
    // These limits would accept any pixel difference, so only the size can cause the refusal.
    EXPECT_FALSE(ImageCompare::Match(a, RgbaImage(4, 5), 255, 1.0, &why));
    EXPECT_NE(why.find("sizes differ"), std::string::npos);
}

}  // namespace
}  // namespace pr
