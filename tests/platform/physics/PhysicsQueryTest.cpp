/*
 * Checks ray casts, point tests and bounds by asking a PhysicsWorld directly, without components.
 * The fixture fills a world with zero gravity with four colliders, each on a body of its own, and
 * the query tests look for the ids it kept. The bounds tests build their own worlds and compare
 * rectangles worked out by hand. No test steps the simulation, so answers have to reflect
 * colliders as they were created or last changed.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsWorld.h"

namespace pr {
namespace {

// A box on layer 3 at the origin above a box on layer 0 at y = -3, plus a trigger circle on
// layer 1 at x = 3 and an edge on layer 0 at y = 2.
class PhysicsQueryTest : public testing::Test {
  protected:
    // Has to stay above the collider ids: members initialise in declaration order, and each id's
    // initialiser calls Add, which creates a body in this world.
    PhysicsWorld w{{0, 0}};
    // The size is the full extent, so this box spans -0.5 to 0.5 on both axes.
    ColliderId upper = Add(3, false, {0, 0}, [&](BodyId b, ColliderDesc d) {
        return w.AddBox(b, d, {1, 1});
    });
    ColliderId lower = Add(0, false, {0, -3}, [&](BodyId b, ColliderDesc d) {
        return w.AddBox(b, d, {1, 1});
    });
    ColliderId trigger =
        Add(1, true, {3, 0}, [&](BodyId b, ColliderDesc d) { return w.AddCircle(b, d, 0.5f); });
    ColliderId edge = Add(0, false, {0, 2}, [&](BodyId b, ColliderDesc d) {
        return w.AddEdge(b, d, {{-1, 0}, {1, 0}});
    });

    template <class F>
    ColliderId Add(int layer, bool isTrigger, Vec2 at, F make) {
        // The body carries the position and the descriptor the layer and trigger flag; make then
        // picks the shape, placed relative to that body.
        BodyDesc bd;
        bd.position = at;
        ColliderDesc cd;
        cd.layer = layer;
        cd.isTrigger = isTrigger;
        return make(w.CreateBody(bd), cd);
    }
    ColliderId RayDown(Vec2 from, float length, uint32_t mask = PhysicsWorld::kAllLayers) {
        // A miss becomes kNoCollider, so hits and misses can be compared with the same EXPECT_EQ.
        auto hit = w.RayCast(from, {0, -1}, length, mask);
        return hit ? hit->collider : kNoCollider;
    }
};

TEST_F(PhysicsQueryTest, RayFindsTheFirstColliderOnTheMaskedLayers) {
    // The direction is deliberately not of unit length. From y = 1.5 to the box top at 0.5 the
    // distance must read 1, in world units; counted in multiples of the direction it would be 0.5.
    auto hit = w.RayCast({0, 1.5f}, {0, -2}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, upper);
    EXPECT_NEAR(hit->distance, 1, 1e-4);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-4);
    EXPECT_NEAR(hit->normal.y, 1, 1e-4);
    // With layer 3 masked out the ray passes through the upper box and reaches the lower one's top
    // at y = -2.5, 4 units away.
    EXPECT_EQ(RayDown({0, 1.5f}, 10, 1u << 0), lower);
    EXPECT_EQ(RayDown({0, 1.5f}, 10, 1u << 7), kNoCollider);
    EXPECT_EQ(RayDown({0, 1.5f}, 0.9f), kNoCollider);  // too short to reach
    EXPECT_EQ(RayDown({0, 2.5f}, 1), edge);            // edges stop rays
}

TEST_F(PhysicsQueryTest, DisabledCollidersAreSkippedAndComeBack) {
    // The queries that follow run without a step, so the switch has to take effect at once.
    w.SetColliderEnabled(upper, false);
    EXPECT_EQ(RayDown({0, 1.5f}, 10), lower);
    EXPECT_EQ(w.OverlapPoint({0, 0}), kNoCollider);
    w.SetColliderEnabled(upper, true);
    EXPECT_EQ(RayDown({0, 1.5f}, 10), upper);
}

TEST_F(PhysicsQueryTest, RayStartingInsideHitsAtItsOrigin) {
    // The ray ends at y = 0.1, still inside the box, so it crosses no side; the hit can only come
    // from its starting point.
    auto hit = w.RayCast({0.2f, 0.2f}, {0, -1}, 0.1f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, upper);
    EXPECT_EQ(hit->distance, 0);
    // A ray of no length or direction is a point test.
    EXPECT_EQ(w.RayCast({0.2f, 0.2f}, {0, 0}, 0)->collider, upper);
    EXPECT_FALSE(w.RayCast({1.2f, 0.2f}, {0, 0}, 0));
}

TEST_F(PhysicsQueryTest, PointTestsRespectMaskTriggersAndEdges) {
    EXPECT_EQ(w.OverlapPoint({0.4f, -0.4f}), upper);
    EXPECT_EQ(w.OverlapPoint({0.4f, -0.4f}, 1u << 0), kNoCollider);
    EXPECT_EQ(w.OverlapPoint({3, 0.2f}), trigger);
    // The last argument leaves triggers out, so the point that found the circle just above now
    // finds nothing.
    EXPECT_EQ(w.OverlapPoint({3, 0.2f}, PhysicsWorld::kAllLayers, false), kNoCollider);
    EXPECT_EQ(w.OverlapPoint({0, 2}), kNoCollider);  // a line has no inside
    EXPECT_EQ(w.OverlapPoint({0.6f, 0}), kNoCollider);
    // The mask is a set of layer bits: 3 = layers 0 and 1.
    EXPECT_EQ(w.OverlapPoint({3, 0}, 3u), trigger);
    EXPECT_EQ(w.OverlapPointAll({3, 0}, 3u), std::vector<ColliderId>{trigger});
}

TEST(PhysicsBoundsTest, BoundsFollowTheShapeAndPoseWithoutSkin) {
    PhysicsWorld w;
    BodyDesc bd;
    bd.position = {3, 4};
    bd.angleDegrees = 90;
    BodyId body = w.CreateBody(bd);
    // The 90 degree turn moves the offset (0.5, 0) to (0, 0.5), putting the centre at (3, 4.5),
    // and swaps the half extents to 0.5 by 1. That gives x 2.5 to 3.5 and y 3.5 to 5.5.
    ColliderId box = w.AddBox(body, {}, {2, 1}, {0.5f, 0});
    geom::Bounds2 b = w.GetBounds(box);
    EXPECT_NEAR(b.min.x, 2.5f, 1e-5);
    EXPECT_NEAR(b.max.x, 3.5f, 1e-5);
    EXPECT_NEAR(b.min.y, 3.5f, 1e-5);  // the offset turns with the body
    EXPECT_NEAR(b.max.y, 5.5f, 1e-5);
    w.SetPose(body, {0, 0}, 0);
    b = w.GetBounds(box);
    EXPECT_NEAR(b.min.x, -0.5f, 1e-5);
    EXPECT_NEAR(b.max.x, 1.5f, 1e-5);
    w.SetBox(box, {4, 4});
    EXPECT_NEAR(w.GetBounds(box).size().x, 4, 1e-5);
    // An id without a collider gives empty bounds.
    EXPECT_TRUE(w.GetBounds(kNoCollider).empty());
}

TEST(PhysicsBoundsTest, ShapesWithoutAreaAreRefused) {
    PhysicsWorld w;
    BodyId body = w.CreateBody({});
    EXPECT_EQ(w.AddPolygon(body, {}, {{0, 0}, {1, 0}, {2, 0}}), kNoCollider);
    // Three distinct corners are not enough: this triangle's area is 0.0000005, and it is refused
    // like the collinear one.
    EXPECT_EQ(w.AddPolygon(body, {}, {{0, 0}, {0.001f, 0}, {0, 0.001f}}), kNoCollider);
    EXPECT_EQ(w.AddBox(99, {}, {1, 1}), kNoCollider);  // no such body
    ColliderId poly = w.AddPolygon(body, {}, {{0, 0}, {1, 0}, {0, 1}});
    // Two points cannot form a polygon, so the call returns false and must leave the collider as
    // it was.
    EXPECT_FALSE(w.SetPolygon(poly, {{0, 0}, {1, 1}}));
    EXPECT_NE(w.OverlapPoint({0.2f, 0.2f}), kNoCollider);  // the old shape stays
}

}  // namespace
}  // namespace pr
