// Ray and point queries through the components: layer masks, inactive objects, switched-off
// colliders, and transforms moved since the last step.
#include <gtest/gtest.h>

#include "PhysicsSceneFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Layers.h"

namespace pr::test {
namespace {

// Along the x axis: a box on layer "QueryNear" at x = 0, a circle on "QueryFar" at x = 3,
// a box on "Ignore Raycast" at x = -3.
class Physics2DTest : public testing::Test {
  protected:
    // Runs once before the first test of the suite. The numbers must match the layers given to
    // Place below, or GetMask would pick out other objects.
    static void SetUpTestSuite() {
        Layers::Register("QueryNear", 20);
        Layers::Register("QueryFar", 21);
    }
    // The scene comes first because Place uses it, and the order of the objects below fixes the
    // order in which their colliders are built, which the last fixture test checks.
    PhysicsScene scene;
    GameObject* nearBox = Place<BoxCollider2D>("Near", {0, 0}, 20);
    GameObject* farDisc = Place<CircleCollider2D>("Far", {3, 0}, 21);
    GameObject* ignored = Place<BoxCollider2D>("Ignored", {-3, 0}, 2);

    template <class C>
    GameObject* Place(const std::string& name, Vec2 at, int layer) {
        GameObject* go = scene.Make(name, at);
        go->layer = layer;
        go->AddComponent<C>();
        return go;
    }
    // Turns a miss into a word, so a failed check prints names instead of pointers.
    static std::string NameOf(const Collider2D* c) { return c ? c->name() : "nothing"; }
    static std::string RayRight(Vec2 from, int mask = Physics2D::kDefaultRaycastLayers) {
        return NameOf(Physics2D::Raycast(from, {1, 0}, 10, mask).collider);
    }
};

TEST_F(Physics2DTest, RayHitsTheFirstColliderOnTheMask) {
    // The ray starts between the ignored box and the near one. The near box's left face is at x =
    // -0.5, so the hit is 1 unit away with the normal facing back to the start.
    RaycastHit2D hit = Physics2D::Raycast({-1.5f, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), nearBox);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-4);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4);
    EXPECT_NEAR(hit.distance, 1, 1e-4);
    // With only the far layer in the mask, the ray goes through the near box. A name that was
    // never registered adds no layer, so nothing is hit.
    EXPECT_EQ(RayRight({-1.5f, 0}, LayerMask::GetMask("QueryFar")), "Far");
    EXPECT_EQ(RayRight({-1.5f, 0}, LayerMask::GetMask("QueryNear", "QueryFar")), "Near");
    EXPECT_EQ(RayRight({-1.5f, 0}, LayerMask::GetMask("NoSuchLayer")), "nothing");
    // A length of 0.9 ends at x = -0.6, just before the face.
    EXPECT_FALSE(Physics2D::Raycast({-1.5f, 0}, {1, 0}, 0.9f)) << "too short to reach";
}

TEST_F(Physics2DTest, IgnoreRaycastLayerNeedsToBeAsked) {
    // The box at x = -3 is the first thing in the way, but the default mask leaves out its layer.
    EXPECT_EQ(RayRight({-5, 0}), "Near");
    EXPECT_EQ(RayRight({-5, 0}, Physics2D::kAllLayers), "Ignored");
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
}

TEST_F(Physics2DTest, InactiveObjectsAndSwitchedOffCollidersAreNotSeen) {
    nearBox->SetActive(false);
    EXPECT_EQ(RayRight({-1.5f, 0}), "Far");
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    nearBox->SetActive(true);
    EXPECT_EQ(RayRight({-1.5f, 0}), "Near");
    // Switching off the component alone hides the collider while its object stays active, both
    // from rays and from a question put to the collider itself.
    farDisc->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(RayRight({1, 0}), "nothing");
    EXPECT_FALSE(farDisc->GetComponent<Collider2D>()->OverlapPoint({3, 0}));
}

TEST_F(Physics2DTest, PointTestsRespectTheMaskAndSeeMovesAtOnce) {
    // The point is about 0.22 from the disc's centre.
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({3.2f, 0.1f})), "Far");
    EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 0.1f}, LayerMask::GetMask("QueryNear")), nullptr);
    // A zero-length ray is a point test too.
    EXPECT_EQ(NameOf(Physics2D::Raycast({3.2f, 0.1f}, {0, 0}, 0).collider), "Far");
    EXPECT_FALSE(Physics2D::Raycast({3.2f, 0.1f}, {0, 0}, 0, LayerMask::GetMask("QueryNear")));

    // The disc now lies over the near box, its centre about 0.14 from the tested point, so both
    // must be found although the physics has not stepped.
    farDisc->transform()->localPosition = {0, 0.2f};  // no step in between
    std::vector<Collider2D*> all = Physics2D::OverlapPointAll({0.1f, 0.1f});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->gameObject(), nearBox) << "in the order they were built";
    EXPECT_EQ(all[1]->gameObject(), farDisc);
}

// Uses a bare TestWorld instead of the fixture's PhysicsScene, so there is a collider in the way
// but no physics to ask. The queries must return empty results and not fail.
TEST(Physics2DNoModuleTest, QueriesWithoutPhysicsFindNothing) {
    TestWorld tw;
    GameObject::Create("Box")->AddComponent<BoxCollider2D>();
    EXPECT_FALSE(Physics2D::Raycast({-2, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

}  // namespace
}  // namespace pr::test
