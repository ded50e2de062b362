#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/physics/geom/OutlineTrace.h"

namespace pr::geom {
namespace {

// An RGBA picture drawn by a coverage function (alpha only; colour does not matter).
struct Picture {
    int w, h;
    std::vector<uint8_t> px;
    template <class F>
    Picture(int w_, int h_, F alphaAt) : w(w_), h(h_), px(static_cast<size_t>(w_ * h_ * 4), 200) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[(y * w + x) * 4 + 3] = alphaAt(x + 0.5f, y + 0.5f);
    }
    AlphaMask mask() const { return {px.data(), w, h, w * 4}; }
};

uint8_t Disc(float x, float y, float cx, float cy, float r) {
    // Anti-aliased edge one pixel wide, like rasterised art.
    float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
    return static_cast<uint8_t>(std::clamp(r - d + 0.5f, 0.0f, 1.0f) * 255);
}

TEST(OutlineTraceTest, FilledCircleGivesItsArea) {
    const float r = 40;
    Picture pic(100, 100, [&](float x, float y) { return Disc(x, y, 50, 50, r); });
    Polygon ring = TraceOutline(pic.mask());
    ASSERT_GT(ring.size(), 100u);
    // Clockwise on screen (y down) means positive shoelace area in these coordinates.
    EXPECT_NEAR(SignedArea(ring), Mathf::PI * r * r, 0.01 * Mathf::PI * r * r);
    EXPECT_TRUE(IsSimple(ring));
    Vec2 c = Centroid(ring);
    EXPECT_NEAR(c.x, 50, 0.1);
    EXPECT_NEAR(c.y, 50, 0.1);
}

TEST(OutlineTraceTest, LargestOuterContourIgnoresHolesAndSmallBlobs) {
    // A ring (disc with a hole) and a small separate disc.
    Picture pic(120, 100, [](float x, float y) {
        uint8_t ring =
            std::min(Disc(x, y, 45, 50, 40), static_cast<uint8_t>(255 - Disc(x, y, 45, 50, 30)));
        return std::max(ring, Disc(x, y, 105, 20, 10));
    });
    Polygon ring = TraceOutline(pic.mask());
    // The outer boundary of the ring, not the hole's (negative) and not the small disc.
    EXPECT_NEAR(SignedArea(ring), Mathf::PI * 40 * 40, 0.02 * Mathf::PI * 40 * 40);
    EXPECT_NEAR(Centroid(ring).x, 45, 0.2);
}

TEST(OutlineTraceTest, ShapeTouchingThePictureEdgeIsClosed) {
    Picture pic(10, 8, [](float, float) { return uint8_t{255}; });
    Polygon ring = TraceOutline(pic.mask());
    // Corners cut by half a pixel diagonally: 80 - 4 * 0.125.
    EXPECT_NEAR(SignedArea(ring), 80 - 0.5f, 1e-3);
    Bounds2 b = BoundsOf(ring);
    EXPECT_FLOAT_EQ(b.min.x, 0);
    EXPECT_FLOAT_EQ(b.max.y, 8);
}

TEST(OutlineTraceTest, EmptyOrInvalidMaskGivesNothing) {
    Picture clear(16, 16, [](float, float) { return uint8_t{0}; });
    EXPECT_TRUE(TraceOutline(clear.mask()).empty());
    EXPECT_TRUE(TraceOutline({nullptr, 16, 16, 64}).empty());
    EXPECT_TRUE(TraceOutline({clear.px.data(), 16, 16, 8}).empty());
}

TEST(OutlineTraceTest, DiagonalPixelsJoinOnlyWhenTheirCornerIsMostlyOpaque) {
    // Two opaque pixels touching at a corner; the other two are clear or nearly opaque.
    auto make = [](uint8_t other) {
        return Picture(
            2, 2, [other](float x, float y) { return (x < 1) == (y < 1) ? uint8_t{255} : other; });
    };
    Picture apart = make(0), joined = make(180);
    EXPECT_LT(BoundsOf(TraceOutline(apart.mask(), 200)).size().x, 1.0f);   // one pixel's blob
    EXPECT_GT(BoundsOf(TraceOutline(joined.mask(), 200)).size().x, 1.0f);  // both, joined
}

TEST(SimplifyTest, KeepsWithinTheBudgetAndTheShape) {
    const float r = 200;
    Polygon circle;
    for (int i = 0; i < 2000; ++i) {
        float a = -2 * Mathf::PI * i / 2000;
        circle.push_back({r * std::cos(a), r * std::sin(a)});
    }
    for (int budget : {8, 24, 64}) {
        Polygon s = SimplifyClosed(circle, budget, 0.5f);
        EXPECT_LE(s.size(), static_cast<size_t>(budget));
        EXPECT_GE(s.size(), static_cast<size_t>(budget) * 3 / 4);
        EXPECT_TRUE(IsSimple(s));
        // An inscribed k-gon misses about (2 pi^2 / 3) / k^2 of the area; allow twice that.
        float missing = 1 - std::fabs(SignedArea(s)) / (Mathf::PI * r * r);
        EXPECT_GT(missing, 0);
        EXPECT_LT(missing, 2 * 6.58f / (budget * budget));
    }
    // A loose tolerance stops early.
    EXPECT_LT(SimplifyClosed(circle, 500, 5.0f).size(), 40u);
    EXPECT_EQ(SimplifyClosed({{0, 0}, {4, 0}, {4, 3}}, 2, 0).size(), 3u);
}

}  // namespace
}  // namespace pr::geom
