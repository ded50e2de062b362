#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/physics/geom/Slicer.h"

namespace pr::geom {
namespace {

// A 256 x 256 texture shown whole, centred, at 100 pixels per unit: a 2.56 unit square.
const SpriteFrame kFrame{256, 256, Rect{0, 0, 256, 256}, {0.5f, 0.5f}, 100};
const Polygon kSquare{{-1.28f, -1.28f}, {1.28f, -1.28f}, {1.28f, 1.28f}, {-1.28f, 1.28f}};

float TriangleArea(const SlicePiece& p) {
    float sum = 0;
    for (size_t i = 0; i + 2 < p.triangles.size(); i += 3)
        sum += Orient(p.outline[p.triangles[i]], p.outline[p.triangles[i + 1]],
                      p.outline[p.triangles[i + 2]]) *
               0.5f;
    return sum;
}

void ExpectWellFormed(const SlicePiece& p) {
    ASSERT_EQ(p.uvs.size(), p.outline.size());
    EXPECT_NEAR(TriangleArea(p), p.area, 1e-4);
    float parts = 0;
    for (const auto& c : p.convexParts) {
        EXPECT_LE(c.size(), 8u);
        parts += Area(c);
    }
    EXPECT_NEAR(parts, p.area, 1e-4);
    EXPECT_NEAR(Centroid(p.outline).x, 0, 1e-4);  // the piece frame is centred
    EXPECT_NEAR(Centroid(p.outline).y, 0, 1e-4);
}

TEST(UvMapTest, FollowsTheSpriteRectAndPivot) {
    // An atlas region 64 x 32 at (128, 16), pivot at its bottom-left corner.
    SpriteFrame f{512, 256, Rect{128, 16, 64, 32}, {0, 0}, 32};
    UvMap m = UvMap::FromSprite(f);
    Vec2 bottomLeft = m.Apply({0, 0}), topRight = m.Apply({2, 1});
    EXPECT_FLOAT_EQ(bottomLeft.x, 128.0f / 512);
    EXPECT_FLOAT_EQ(bottomLeft.y, 48.0f / 256);  // v grows downwards
    EXPECT_FLOAT_EQ(topRight.x, 192.0f / 512);
    EXPECT_FLOAT_EQ(topRight.y, 16.0f / 256);
    Vec2 local = f.PixelToLocal({32, 0});  // top middle of the rect
    EXPECT_FLOAT_EQ(local.x, 1);
    EXPECT_FLOAT_EQ(local.y, 1);
}

TEST(SlicerTest, DiagonalCutGivesTwoHalvesThatShareThePicture) {
    UvMap uv = UvMap::FromSprite(kFrame);
    auto pieces = Slice(kSquare, uv, {-2, -2}, {2, 2});
    ASSERT_EQ(pieces.size(), 2u);
    float uvArea = 0;
    for (const SlicePiece& p : pieces) {
        ExpectWellFormed(p);
        EXPECT_NEAR(p.area, Area(kSquare) / 2, 1e-3);
        for (size_t i = 0; i < p.outline.size(); ++i) {
            // Each point shows the texel it showed before the cut.
            Vec2 before = uv.Apply(p.outline[i] + p.offset);
            EXPECT_NEAR(p.uvs[i].x, before.x, 1e-5);
            EXPECT_NEAR(p.uvs[i].y, before.y, 1e-5);
            EXPECT_GE(p.uvs[i].x, -1e-5);
            EXPECT_LE(p.uvs[i].x, 1 + 1e-5);
        }
        uvArea += Area(p.uvs);
    }
    EXPECT_NEAR(uvArea, 1, 1e-4);  // together the halves show the whole texture once
    // The halves lie on either side of the cut.
    EXPECT_LT(Cross({1, 1}, pieces[0].offset) * Cross({1, 1}, pieces[1].offset), 0);
}

TEST(SlicerTest, SwipesThatDoNotCutThroughGiveNothing) {
    UvMap uv = UvMap::FromSprite(kFrame);
    EXPECT_TRUE(Slice(kSquare, uv, {2, -2}, {2, 2}).empty());     // beside
    EXPECT_TRUE(Slice(kSquare, uv, {-2, 0}, {0.5f, 0}).empty());  // ends inside
    EXPECT_TRUE(Slice(kSquare, uv, {0, 0}, {0, 0}).empty());      // a tap
}

TEST(SlicerTest, APieceCanBeCutAgainAndKeepsItsTexels) {
    UvMap uv = UvMap::FromSprite(kFrame);
    auto halves = Slice(kSquare, uv, {-2, 0}, {2, 0});
    ASSERT_EQ(halves.size(), 2u);
    const SlicePiece& top = halves[0].offset.y > 0 ? halves[0] : halves[1];
    // Cut the top half vertically, in its own frame.
    auto quarters = Slice(top.outline, top.uvMap, {0, -2}, {0, 2});
    ASSERT_EQ(quarters.size(), 2u);
    for (const SlicePiece& q : quarters) {
        ExpectWellFormed(q);
        EXPECT_NEAR(q.area, Area(kSquare) / 4, 1e-3);
        Vec2 original = q.offset + top.offset;  // back in the sprite's frame
        Vec2 expect = uv.Apply(original);
        EXPECT_NEAR(q.uvMap.Apply({0, 0}).x, expect.x, 1e-5);
        EXPECT_NEAR(q.uvMap.Apply({0, 0}).y, expect.y, 1e-5);
        EXPECT_LT(expect.y, 0.5f);  // the top half of the picture has the small v values
    }
}

TEST(SlicerTest, SpriteOutlineIsInLocalUnits) {
    // A 40 x 20 opaque block at pixels (10..50, 30..50) of an 80 x 60 sprite, pivot centred.
    const int w = 80, h = 60;
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4), 0);
    for (int y = 30; y < 50; ++y)
        for (int x = 10; x < 50; ++x) px[(y * w + x) * 4 + 3] = 255;
    SpriteFrame f{w, h, Rect{0, 0, w, h}, {0.5f, 0.5f}, 10};
    Polygon outline = SpriteOutline({px.data(), w, h, w * 4}, f, 16);
    ASSERT_GE(outline.size(), 4u);
    EXPECT_TRUE(IsCounterClockwise(outline));
    Bounds2 b = BoundsOf(outline);
    EXPECT_NEAR(b.min.x, -3, 0.06);  // (10 - 40) / 10
    EXPECT_NEAR(b.max.x, 1, 0.06);   // (50 - 40) / 10
    EXPECT_NEAR(b.min.y, -2, 0.06);  // (60 - 50 - 30) / 10
    EXPECT_NEAR(b.max.y, 0, 0.06);   // (60 - 30 - 30) / 10
    auto whole = MakePieces(outline, UvMap::FromSprite(f));
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_NEAR(whole[0].area, 8, 0.1);
}

}  // namespace
}  // namespace pr::geom
