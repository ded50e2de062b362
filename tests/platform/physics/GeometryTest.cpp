/*
 * Tests the polygon geometry under the colliders: measuring and cleaning outlines, intersecting
 * them with segments, cutting them, and breaking them into convex parts. Cuts and decompositions
 * are mostly judged by properties rather than exact vertices: areas must add up to the original,
 * and pieces must be simple and counter-clockwise. Tables cover hand-picked shapes, and the last
 * test sends random outlines through cleaning, splitting and decomposition in turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/physics/geom/ConvexDecompose.h"
#include "platform/physics/geom/Intersect.h"
#include "platform/physics/geom/PolygonSplit.h"

namespace pr::geom {
namespace {

// Listed counter-clockwise like the other outlines here, which makes the signed area positive.
const Polygon kSquare{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
// A U opening upwards: two arms x 0..1 and 2..3 rising to y 3 over a base y 0..1.
const Polygon kU{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
// A block with a V notch from the top whose tip reaches down to y = 1.
const Polygon kNotch{{0, 0}, {4, 0}, {4, 3}, {2.5f, 3}, {2, 1}, {1.5f, 3}, {0, 3}};
const Polygon kL{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};

// Compared with the area of the source shape: a lost piece makes the sum too small, overlapping
// pieces make it too large.
float TotalArea(const std::vector<Polygon>& pieces) {
    float sum = 0;
    for (const auto& p : pieces) sum += Area(p);
    return sum;
}

TEST(PolygonTest, AreaCentroidAndOrientation) {
    // Walking the points backwards gives the same square in clockwise order.
    Polygon cw(kSquare.rbegin(), kSquare.rend());
    EXPECT_FLOAT_EQ(SignedArea(kSquare), 4);
    EXPECT_FLOAT_EQ(SignedArea(cw), -4);
    EXPECT_TRUE(IsCounterClockwise(kSquare));
    MakeCounterClockwise(cw);
    EXPECT_TRUE(IsCounterClockwise(cw));
    EXPECT_NEAR(Centroid(kSquare).x, 1, 1e-6);
    EXPECT_NEAR(Centroid(kSquare).y, 1, 1e-6);
    // The L's centroid is pulled into its corner, not the middle of its bounding box.
    Vec2 c = Centroid(kL);
    // The 3 x 1 base has its centre at (1.5,0.5) and the 1 x 2 arm at (0.5,2), so x is (3 * 1.5 +
    // 2 * 0.5) / 5 = 1.1, and y comes out the same.
    EXPECT_NEAR(c.x, 1.1f, 1e-5);
    EXPECT_NEAR(c.y, 1.1f, 1e-5);
}

TEST(PolygonTest, ConvexAndSimpleClassification) {
    EXPECT_TRUE(IsConvex(kSquare));
    EXPECT_FALSE(IsConvex(kU));
    EXPECT_TRUE(IsSimple(kU));
    // The sides (0,0)-(2,2) and (2,0)-(0,2) cross at (1,1).
    Polygon bowtie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    EXPECT_FALSE(IsSimple(bowtie));
    EXPECT_FALSE(IsConvex(bowtie));
    EXPECT_TRUE(Contains(kU, {0.5f, 2}));
    EXPECT_FALSE(Contains(kU, {1.5f, 2}));  // in the gap between the arms
}

TEST(PolygonTest, CleanedDropsRepeatsAndCollinearPoints) {
    // The doubled (1,0) and the closing (0,0) are repeats, and (1,0) itself lies on a straight
    // side, so only the four corners remain.
    Polygon messy{{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
    Polygon clean = Cleaned(messy);
    EXPECT_EQ(clean.size(), 4u);
    EXPECT_FLOAT_EQ(Area(clean), 4);
    // Points that all lie on one line enclose nothing, and the result is empty rather than a flat
    // polygon.
    EXPECT_TRUE(Cleaned({{0, 0}, {1, 1}, {2, 2}}).empty());
}

TEST(IntersectTest, SegmentHitsAreSortedAlongTheSegment) {
    auto hits = SegmentPolygonHits(kU, {-1, 2}, {4, 2});
    // An assertion that stops the test, because the loop below indexes four expected values.
    ASSERT_EQ(hits.size(), 4u);
    const float xs[] = {0, 1, 2, 3};
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(hits[i].point.x, xs[i], 1e-5);
    EXPECT_TRUE(SegmentPolygonHits(kSquare, {3, 0}, {3, 2}).empty());
    // The segment crosses no side, so a touch test built on boundary hits alone would give false
    // here.
    EXPECT_TRUE(SegmentTouchesPolygon(kSquare, {0.5f, 0.5f}, {1, 1}));  // wholly inside
}

struct SplitCase {
    const char* name;
    Polygon poly;
    Vec2 a, b;
    size_t pieces;  // 0: no cut
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitBySegmentTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitBySegmentTest, PiecesCoverTheShape) {
    const SplitCase& c = GetParam();
    auto pieces = SplitBySegment(c.poly, c.a, c.b);
    // Stops on a wrong count. Zero means an empty result when nothing is cut, not the original
    // shape handed back.
    ASSERT_EQ(pieces.size(), c.pieces);
    if (pieces.empty()) return;
    EXPECT_NEAR(TotalArea(pieces), Area(c.poly), 1e-4);
    for (const auto& p : pieces) {
        EXPECT_TRUE(IsCounterClockwise(p));
        EXPECT_TRUE(IsSimple(p));
        // Rules out slivers, which could pass the area sum unnoticed.
        EXPECT_GT(Area(p), 1e-3);
    }
}

// A chord cuts only if the swipe passes right through. At y = 2 the U loses both arm tips, giving
// 3 pieces; a swipe ending at x = 1.5 in the gap, or at 2.5 inside the second arm, cuts only the
// first arm, giving 2. At y = 1 the cut runs through the inner corners and frees both arms from
// the base. For the notch it meets the tip at (2,1), so the part above falls into two and the base
// makes three.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitBySegmentTest,
    testing::Values(SplitCase{"SquareAcross", kSquare, {-1, 1}, {3, 1}, 2},
                    SplitCase{"SquareDiagonalThroughCorners", kSquare, {-1, -1}, {3, 3}, 2},
                    SplitCase{"SquareDiagonalEndingAtCorners", kSquare, {0, 0}, {2, 2}, 2},
                    SplitCase{"SwipeBeside", kSquare, {3, -1}, {3, 3}, 0},
                    SplitCase{"SwipeEndsInside", kSquare, {-1, 1}, {1, 1}, 0},
                    SplitCase{"SwipeStartsAndEndsInside", kSquare, {0.5f, 1}, {1.5f, 1}, 0},
                    SplitCase{"AlongAnEdge", kSquare, {-1, 0}, {3, 0}, 0},
                    SplitCase{"TouchingACornerOnly", kSquare, {-1, 1}, {1, 3}, 0},
                    SplitCase{"UAcrossBothArms", kU, {-1, 2}, {4, 2}, 3},
                    SplitCase{"UAcrossOneArm", kU, {-1, 2}, {1.5f, 2}, 2},
                    SplitCase{"UFirstArmCutSecondEntered", kU, {-1, 2}, {2.5f, 2}, 2},
                    SplitCase{"UAcrossTheBase", kU, {-1, 0.5f}, {4, 0.5f}, 2},
                    SplitCase{"UThroughTheInnerCorners", kU, {-1, 1}, {4, 1}, 3},
                    SplitCase{"UDownOneArm", kU, {0.5f, 4}, {0.5f, -1}, 2},
                    SplitCase{"ToTheTipOfANotch", kNotch, {-1, 1}, {5, 1}, 3}),
    [](const testing::TestParamInfo<SplitCase>& i) { return std::string(i.param.name); });

TEST(SplitByLineTest, CutsEveryChordOfTheLine) {
    // The point lies to the right of the U and the direction leads further away, so the cut
    // appears only if the line runs both ways.
    auto pieces = SplitByLine(kU, {10, 2}, {1, 0});  // the line extends beyond its point
    EXPECT_EQ(pieces.size(), 3u);
    EXPECT_NEAR(TotalArea(pieces), Area(kU), 1e-4);
    EXPECT_TRUE(SplitByLine(kU, {0, 5}, {1, 0}).empty());
}

TEST(SplitBySegmentTest, ClockwiseInputGivesTheSamePieces) {
    Polygon cw(kU.rbegin(), kU.rend());
    auto pieces = SplitBySegment(cw, {-1, 2}, {4, 2});
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_NEAR(TotalArea(pieces), Area(kU), 1e-4);
}

struct DecomposeCase {
    const char* name;
    Polygon poly;
};

// The angle grows with i, so the outline is counter-clockwise and starts at (r,0).
Polygon Circle(int n, float r) {
    Polygon p;
    for (int i = 0; i < n; ++i) {
        float a = 2 * Mathf::PI * i / n;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

// Twice as many vertices as points, with radius 1 and 0.4 in turn; the inner ones are the dents
// that force a decomposition.
Polygon Star(int points) {
    Polygon p;
    for (int i = 0; i < points * 2; ++i) {
        float a = Mathf::PI * i / points, r = i % 2 ? 0.4f : 1.0f;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

void PrintTo(const DecomposeCase& c, std::ostream* os) {
    *os << c.name;
}

class DecomposeTest : public testing::TestWithParam<DecomposeCase> {};

TEST_P(DecomposeTest, ConvexPartsWithinTheVertexLimitCoverTheShape) {
    const Polygon& poly = GetParam().poly;
    auto parts = DecomposeConvex(poly);
    ASSERT_FALSE(parts.empty());
    // The tolerance scales with the shape's area.
    EXPECT_NEAR(TotalArea(parts), Area(poly), 1e-4 * Area(poly));
    for (const auto& part : parts) {
        EXPECT_LE(part.size(), static_cast<size_t>(kMaxConvexVertices));
        EXPECT_TRUE(IsConvex(part));
        EXPECT_TRUE(IsCounterClockwise(part));
        // Every part lies inside the shape.
        EXPECT_TRUE(Contains(poly, Centroid(part)));
    }
    std::vector<int> tris = Triangulate(poly);
    // A simple polygon of n vertices always gives n - 2 triangles of three indices each: the U
    // with 8 vertices gives 18.
    EXPECT_EQ(tris.size(), (poly.size() - 2) * 3);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DecomposeTest,
                         testing::Values(DecomposeCase{"Square", kSquare}, DecomposeCase{"U", kU},
                                         DecomposeCase{"L", kL},
                                         DecomposeCase{"Circle40", Circle(40, 1.5f)},
                                         DecomposeCase{"Star7", Star(7)},
                                         DecomposeCase{"Comb",
                                                       {{0, 0},
                                                        {5, 0},
                                                        {5, 2},
                                                        {4, 2},
                                                        {4, 1},
                                                        {3, 1},
                                                        {3, 2},
                                                        {2, 2},
                                                        {2, 1},
                                                        {1, 1},
                                                        {1, 2},
                                                        {0, 2}}}),
                         [](const testing::TestParamInfo<DecomposeCase>& i) {
                             return std::string(i.param.name);
                         });

TEST(DecomposeTest, SmallConvexShapeStaysWhole) {
    auto parts = DecomposeConvex(Circle(8, 1));
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].size(), 8u);
    // One vertex more than the whole octagon above is enough to need a second part.
    EXPECT_EQ(DecomposeConvex(Circle(9, 1)).size(), 2u);
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 0}}).empty());
}

}  // namespace
}  // namespace pr::geom

namespace pr::geom {
namespace {

// Random star-shaped outlines, half of them on a coarse grid so that cuts run through
// vertices and along edges; cuts either random or through two of the outline's vertices.
TEST(SplitPropertyTest, RandomCutsConserveAreaAndGiveCleanPieces) {
    // The fixed seed repeats the same engine output on every run, so a reported iteration can be
    // reached again.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(0, 1);
    int cuts = 0;
    for (int it = 0; it < 3000; ++it) {
        const bool grid = it % 2 == 1;
        // Between 3 and 26 vertices.
        const int n = 3 + static_cast<int>(rng() % 24);
        Polygon poly;
        for (int i = 0; i < n; ++i) {
            // The jitter is below one step, so the angles keep rising around the origin; the
            // radius runs from 0.3 to 1.3.
            float a = 2 * Mathf::PI * (i + 0.8f * u(rng)) / n, r = 0.3f + u(rng);
            Vec2 v{r * std::cos(a), r * std::sin(a)};
            // Snaps to quarters, for example 0.62 to 0.5. Neighbouring points may fall together or
            // the outline may fold over itself, which is why it is cleaned and tested for
            // simplicity next.
            if (grid) v = {std::round(v.x * 4) / 4, std::round(v.y * 4) / 4};
            poly.push_back(v);
        }
        poly = Cleaned(poly);
        if (poly.size() < 3 || !IsSimple(poly)) continue;
        Vec2 a{u(rng) * 3 - 1.5f, u(rng) * 3 - 1.5f}, b{u(rng) * 3 - 1.5f, u(rng) * 3 - 1.5f};
        // Half of the grid rounds cut through two vertices. Both picks may be the same vertex; d
        // is then zero and the cut stays a single point.
        if (grid && it % 4 == 1) {
            a = poly[rng() % poly.size()];
            b = poly[rng() % poly.size()];
            Vec2 d = b - a;
            // Lengthens the cut by twice its length at each end: (0,0)-(1,0) becomes (-2,0)-(3,0).
            // d is taken beforehand so that both ends move by the same amount.
            a -= d * 2;
            b += d * 2;
        }
        auto pieces = SplitBySegment(poly, a, b);
        SCOPED_TRACE(testing::Message() << "iteration " << it);
        if (pieces.empty()) continue;
        ++cuts;
        ASSERT_NEAR(TotalArea(pieces), Area(poly), 1e-3 * Area(poly));
        for (const Polygon& p : pieces) {
            ASSERT_TRUE(IsSimple(p));
            ASSERT_TRUE(IsCounterClockwise(p));
            auto parts = DecomposeConvex(p);
            // Pieces with an area below 1 get the fixed tolerance 1e-3, since a purely relative
            // one would shrink along with them.
            ASSERT_NEAR(TotalArea(parts), Area(p), 1e-3 * std::max(1.0f, Area(p)));
            for (const auto& part : parts) ASSERT_TRUE(IsConvex(part) && part.size() <= 8);
        }
    }
    // Rounds without a cut are skipped, so without this the test would pass even if nothing were
    // ever split.
    EXPECT_GT(cuts, 1000);
}

}  // namespace
}  // namespace pr::geom
