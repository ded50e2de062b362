// Cutting sprite-backed items: the pieces, their pictures (each source pixel where it was
// drawn before) and their bodies, and swipes that cut nothing.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "PhysicsSceneFixture.h"
#include "platform/object/Ref.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/Slicer.h"
#include "platform/physics/geom/Polygon.h"
#include "platform/render/SpriteRenderer.h"

namespace pr::test {
namespace {

constexpr int kSize = 64;
constexpr float kPpu = 32;  // a 2 x 2 unit picture

using Pixel = std::pair<int, int>;
using Drawn = std::map<Pixel, Vec2>;

// Every pixel says where it came from: red is its column, green its row.
std::shared_ptr<Sprite> Picture(const std::function<bool(int, int)>& opaque) {
    // Column and row each fit in a byte because kSize is below 256. Pixels the callback rejects
    // are never written and are expected to read back with alpha 0, which is how DrawnPixels
    // leaves them out.
    auto tex = std::make_shared<Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (opaque(x, y)) tex->SetPixel(x, y, {uint8_t(x), uint8_t(y), 7, 255});
    return std::make_shared<Sprite>(tex, SDL_Rect{0, 0, kSize, kSize}, SDL_FPoint{0.5f, 0.5f},
                                    kPpu);
}

// The world centre of every opaque pixel of the object's picture, drawn as the renderer
// draws sprites (corners from the pivot, flips mirror them), by the source pixel it shows.
Drawn DrawnPixels(const GameObject* go) {
    const auto* sr = go->GetComponent<SpriteRenderer>();
    const Sprite& s = *sr->sprite;
    const auto corners = s.LocalCorners();  // top-left first
    const float left = corners[0].x, top = corners[0].y, ppu = s.pixelsPerUnit();
    Drawn out;
    for (int j = 0; j < s.rect().h; ++j)
        for (int i = 0; i < s.rect().w; ++i) {
            // i and j count within the sprite's rect, so its offset has to be added for a sprite
            // that covers only part of its texture.
            const Color32 c = s.texture()->GetPixel(s.rect().x + i, s.rect().y + j);
            if (c.a == 0) continue;
            // Half a pixel reaches the centre, and y is subtracted because rows run down while
            // local y runs up. In the full picture, pixel (0, 0) lands at (-1 + 0.5/32, 1 -
            // 0.5/32), about (-0.984, 0.984).
            Vec2 local{left + (i + 0.5f) / ppu, top - (j + 0.5f) / ppu};
            // The local origin is the pivot, so a change of sign mirrors about it. This must come
            // before TransformPoint, since a rotation would mix the two axes.
            if (sr->flipX) local.x = -local.x;
            if (sr->flipY) local.y = -local.y;
            out[{c.r, c.g}] = go->transform()->TransformPoint(local);
        }
    return out;
}

// Each piece shows source pixels only where the whole showed them, and together they show
// every one of them.
void ExpectPiecesShowThePicture(const Drawn& whole, const std::vector<GameObject*>& pieces) {
    std::map<Pixel, int> seen;
    for (GameObject* piece : pieces)
        for (const auto& [px, at] : DrawnPixels(piece)) {
            auto it = whole.find(px);
            // ASSERT needs a void function and leaves only this helper; the calling test goes on
            // after a failure.
            ASSERT_NE(it, whole.end()) << "pixel " << px.first << "," << px.second;
            ASSERT_NEAR(at.x, it->second.x, 1e-3) << px.first << "," << px.second;
            ASSERT_NEAR(at.y, it->second.y, 1e-3) << px.first << "," << px.second;
            ++seen[px];
        }
    // A pixel on the cut may be shown by two pieces, so the check is on the number of different
    // pixels, not on how often each was seen.
    EXPECT_EQ(seen.size(), whole.size());
}

// Works on the collider's own local points, so position, rotation and scale of the object play no
// part. The object must have a PolygonCollider2D.
float ColliderArea(const GameObject* go) {
    return geom::Area(go->GetComponent<PolygonCollider2D>()->points);
}

// The item's parent stands at (1, 2), so the 2 x 2 picture covers world x 0 to 2 and y 1 to 3; the
// swipes below are chosen against those bounds. The members must keep this order, as each
// initialiser uses the ones before it.
class ItemSlicerTest : public testing::Test {
  protected:
    PhysicsScene scene{{0, -9.81f}};
    GameObject* items = scene.Make("Items", {1, 2});
    GameObject* item = MakeItem(Picture([](int, int) { return true; }));

    GameObject* MakeItem(std::shared_ptr<Sprite> sprite) {
        GameObject* go = scene.Make("Cake", {0, 0}, items);
        go->tag = "itemCut";
        go->layer = 9;
        go->AddComponent<SpriteRenderer>()->sprite = std::move(sprite);
        return go;
    }
};

class DiagonalCutTest : public ItemSlicerTest, public testing::WithParamInterface<bool> {};

TEST_P(DiagonalCutTest, GivesTwoHalvesThatTogetherShowThePicture) {
    item->GetComponent<SpriteRenderer>()->flipX = GetParam();
    item->transform()->localRotation = 30;
    const Drawn whole = DrawnPixels(item);
    const Vec2 c = item->transform()->position().xy();
    // The offset from the centre to a point beyond the lower-left corner, turned with the item.
    // The swipe from c + a to c - a therefore runs in local space from (-1.5, -1.5) to (1.5, 1.5),
    // along the diagonal and out past both corners at 1.
    const Vec2 a = item->transform()->TransformPoint({-1.5f, -1.5f}) - c;
    // Lets the test see the destruction later without touching a dead object through the raw
    // pointer.
    const Ref<GameObject> cut(item);

    std::vector<GameObject*> pieces = Slicer::Slice(item, c + a, c - a);
    ASSERT_EQ(pieces.size(), 2u);
    for (GameObject* piece : pieces) {
        EXPECT_EQ(piece->parent(), items);
        EXPECT_EQ(piece->tag, "itemCut");
        EXPECT_EQ(piece->layer, 9);
        // Half of the 2 x 2 square.
        EXPECT_NEAR(ColliderArea(piece), 2, 0.05f);
        EXPECT_EQ(piece->GetComponent<Rigidbody2D>()->bodyType, BodyType::Dynamic);
        const size_t shown = DrawnPixels(piece).size();
        // Of 4096 pixels the bounds are 1843 and 2293. An exact half is 2048, and the slack leaves
        // room for the 64 pixels on the diagonal to show in both halves.
        EXPECT_GT(shown, whole.size() * 45 / 100);
        EXPECT_LT(shown, whole.size() * 56 / 100);
    }
    ExpectPiecesShowThePicture(whole, pieces);
    // The item is switched off at once but destroyed only when the frame ends, so it may still be
    // read here.
    EXPECT_FALSE(item->activeSelf());
    scene.Frame();
    EXPECT_FALSE(cut) << "the item is gone at the end of the frame";
}

INSTANTIATE_TEST_SUITE_P(Flips, DiagonalCutTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Mirrored" : "Plain"; });

// A cut has to enter and leave the outline. The first swipe passes 0.2 right of the edge at x = 2,
// the second stops at x = 1.2 inside the item, and the third has no length. The item must come
// through all of them untouched.
TEST_F(ItemSlicerTest, SwipesThatDoNotCrossTheItemCutNothing) {
    EXPECT_TRUE(Slicer::Slice(item, {2.2f, 0}, {2.2f, 4}).empty()) << "beside";
    EXPECT_TRUE(Slicer::Slice(item, {-0.5f, 2}, {1.2f, 2}).empty()) << "ends inside";
    EXPECT_TRUE(Slicer::Slice(item, {1, 2}, {1, 2}).empty()) << "a tap";
    EXPECT_TRUE(item->activeSelf());
    EXPECT_FALSE(item->pendingDestroy());
    EXPECT_TRUE(Slicer::Slice(items, {0, 2}, {2, 2}).empty()) << "no picture";
}

TEST_F(ItemSlicerTest, PiecesFallAndCanBeCutAgain) {
    std::vector<GameObject*> halves = Slicer::Slice(item, {-1, 2.1f}, {3, 1.9f});
    ASSERT_EQ(halves.size(), 2u);
    GameObject* half = halves[0];
    const float startY = half->transform()->position().y;
    scene.Frame(15);
    EXPECT_LT(half->transform()->position().y, startY - 0.2f);

    // Taken after the fall, because the quarters are compared with where the half is now.
    const Drawn before = DrawnPixels(half);
    const Vec2 c = half->transform()->TransformPoint({0, 0});  // its centroid
    std::vector<GameObject*> quarters = Slicer::Slice(half, c + Vec2{0, -3}, c + Vec2{0.1f, 3});
    ASSERT_EQ(quarters.size(), 2u);
    // The half can still be measured after its own cut, since no frame has ended yet.
    EXPECT_NEAR(ColliderArea(quarters[0]) + ColliderArea(quarters[1]), ColliderArea(half), 1e-3);
    ExpectPiecesShowThePicture(before, quarters);
    for (GameObject* q : quarters) EXPECT_EQ(q->parent(), items);
}

TEST_F(ItemSlicerTest, APolygonColliderOnTheItemGivesTheOutline) {
    // Only the lower-left triangle of the picture counts as the item: in texture pixels
    // (rows down) the columns up to the row.
    item->AddComponent<PolygonCollider2D>()->points = {{-1, -1}, {1, -1}, {-1, 1}};
    const Drawn whole = DrawnPixels(item);
    // World x = 1 is the item's centre. The cut leaves a left part of area 1.5 and a right
    // triangle of area 0.5, 2 in all.
    std::vector<GameObject*> pieces = Slicer::Slice(item, {1, 0}, {1, 4});  // local x = 0
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(ColliderArea(pieces[0]) + ColliderArea(pieces[1]), 2, 1e-3);
    for (GameObject* piece : pieces)
        for (const auto& [px, at] : DrawnPixels(piece))
            EXPECT_LE(px.first, px.second + 1) << "outside the triangle";
}

TEST_F(ItemSlicerTest, ACutThroughBothArmsOfAUGivesThreePieces) {
    GameObject* u = MakeItem(Picture([](int x, int y) { return x < 20 || x >= 44 || y >= 44; }));
    const Drawn whole = DrawnPixels(u);
    // World y 2.5 is local 0.5, which is row 16 of the picture. The gap between the arms reaches
    // down to row 44, so the cut frees two arm tips and leaves the rest of the U as one piece.
    std::vector<GameObject*> pieces = Slicer::Slice(u, {-1, 2.5f}, {3, 2.5f});
    ASSERT_EQ(pieces.size(), 3u);
    ExpectPiecesShowThePicture(whole, pieces);
}

}  // namespace
}  // namespace pr::test
